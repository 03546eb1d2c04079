// Closed-form simple-span effects, a uniform load on a girder overhanging its supports,
// moving-load envelopes on a simple span, tenth-point interpolation and the LRFD permit-vehicle
// distribution.
#include "engine/liveload/beam_formulas.h"

#include <algorithm>
#include <cmath>

#include "document/results_stations.h"
#include "document/unit_conversions.h"
#include "engine/liveload/double2.h"

namespace kordel {

namespace {

/// Rotation of a bending moment area `A` (kip-ft^2, the closed-form numerator) on a section of
/// modulus `E` (ksi) and inertia `I` (in4): A 144 / (E I); 0 when E I is not positive or the
/// result would not be a number.
double RotationOf(double A, double E, double I) {
    const double EI = E * I;  // kip-in2
    if (!(EI > 0.0) || !std::isfinite(EI)) return 0.0;
    const double theta = A * kInchesPerFoot * kInchesPerFoot / EI;
    return std::isfinite(theta) ? theta : 0.0;
}

/// True when `x` lies on the span `L`, its supports included (within kPositionTolerance).
bool OnSpan(double x, double L) {
    return !PositionBefore(x, 0.0) && !PositionBeyond(x, L);
}

/// Point loads of one placement.
struct Placement {
    double P[kMaxVehicleAxles];  ///< kip
    double p[kMaxVehicleAxles];  ///< ft from the left support
    int count = 0;

    void Add(double load, double position) {
        P[count] = load;
        p[count] = position;
        ++count;
    }
};

// The placement search runs four stations at a time (Double4, double2.h); each lane computes
// exactly what the scalar expressions would.

/// Room for every station, padded to a multiple of four.
constexpr int kPaddedStations = (kStationCount + 3) / 4 * 4;

/// The loads of one placement as the search takes them: per load its position and its
/// reactions times L as a load right or left of a station.
struct PlacementTerms {
    double p[kMaxVehicleAxles];          ///< ft
    double PR[kMaxVehicleAxles];         ///< left reaction times L, kip-ft
    double PL[kMaxVehicleAxles];         ///< right reaction times L, kip-ft
    double leftShear[kMaxVehicleAxles];  ///< kip-ft
    int count = 0;
};

/// Keeps `value` in the four `kept` and `with` in the four `concurrent` where it is not less than
/// the kept value: a placement that equals the kept one replaces it.
[[gnu::always_inline]] inline void KeepLarger(double* kept, double* concurrent,
                                              const Double4& value, const Double4& with) {
    Double4 k, c;
    Load4(k, kept);
    Load4(c, concurrent);
    const auto larger = value >= k;
    Select4(k, larger, value, k);
    Select4(c, larger, with, c);
    Store4(kept, k);
    Store4(concurrent, c);
}

/// The running extremes, times L, at `padded` stations `x` (a multiple of four), updated with the
/// moments and shears of one placement `t` on a span `L`.
KORDEL_WIDE_CLONES
void UpdateExtremes(const PlacementTerms& t, double L, int padded, const double* x, double* moment,
                    double* shearWithMoment, double* shear, double* momentWithShear,
                    bool updateShear) {
    Double4 L4;
    Splat4(L4, L);
    for (int i = 0; i < padded; i += 4) {
        Double4 xi;
        Load4(xi, x + i);
        Double4 M{};  // moment times L, kip-ft2
        Double4 V{};  // shear times L, kip-ft
        for (int k = 0; k < t.count; ++k) {
            Double4 p, PR, PL, leftShear;
            Splat4(p, t.p[k]);
            Splat4(PR, t.PR[k]);
            Splat4(PL, t.PL[k]);
            Splat4(leftShear, t.leftShear[k]);
            const auto loadRight = p >= xi;
            Double4 m, v;
            Select4(m, loadRight, xi * PR, (L4 - xi) * PL);
            Select4(v, loadRight, PR, leftShear);
            M += m;
            V += v;
        }
        KeepLarger(moment + i, shearWithMoment + i, M, V);
        if (updateShear) KeepLarger(shear + i, momentWithShear + i, V, M);
    }
}

/// The running extremes of a moving-load search at the stations it keeps, every value times the
/// span length L (moments kip-ft2, shears kip-ft) so that a placement is compared without a
/// division.
class StationSearch {
  public:
    StationSearch(StationPositions x, double L, std::span<const int> stations,
                  const StationExtremes& e)
        : m_L(L) {
        for (int i = 0; i < kStationCount; ++i) {
            if (!stations.empty() &&
                std::find(stations.begin(), stations.end(), i) == stations.end())
                continue;
            if (!OnSpan(x[i], L)) continue;  // no moving load reaches past a support
            m_index[m_count] = i;
            m_x[m_count] = x[i];
            m_moment[m_count] = e.moment[i] * L;
            m_shearWithMoment[m_count] = e.shearWithMoment[i] * L;
            m_shear[m_count] = e.shear[i] * L;
            m_momentWithShear[m_count] = e.momentWithShear[i] * L;
            ++m_count;
        }
        // The padding repeats the last station; its values are never stored.
        m_padded = (m_count + 3) / 4 * 4;
        for (int k = m_count; k < m_padded; ++k) m_x[k] = m_count > 0 ? m_x[m_count - 1] : 0.0;
    }

    /// Updates the extremes with the moment and the shear of placement `load`; the shear of a
    /// tandem (`positiveShearOnly`) counts only the loads at or right of the station, and the
    /// shear extremes take the placement only when `updateShear`.
    void Update(const Placement& load, bool positiveShearOnly, bool updateShear) {
        PlacementTerms t;
        t.count = load.count;
        for (int k = 0; k < load.count; ++k) {
            t.p[k] = load.p[k];
            t.PR[k] = load.P[k] * (m_L - load.p[k]);
            t.PL[k] = load.P[k] * load.p[k];
            t.leftShear[k] = positiveShearOnly ? 0.0 : -t.PL[k];
        }
        UpdateExtremes(t, m_L, m_padded, m_x, m_moment, m_shearWithMoment, m_shear,
                       m_momentWithShear, updateShear);
    }

    /// The extremes of the kept stations into `e`.
    void Store(StationExtremes& e) const {
        for (int k = 0; k < m_count; ++k) {
            const int i = m_index[k];
            e.moment[i] = m_moment[k] / m_L;
            e.shearWithMoment[i] = m_shearWithMoment[k] / m_L;
            e.shear[i] = m_shear[k] / m_L;
            e.momentWithShear[i] = m_momentWithShear[k] / m_L;
        }
    }

  private:
    double m_L;                             ///< ft
    int m_count = 0;                        ///< stations kept
    int m_padded = 0;                       ///< m_count rounded up to a multiple of four
    int m_index[kPaddedStations] = {};      ///< station of each entry
    double m_x[kPaddedStations] = {};       ///< ft
    double m_moment[kPaddedStations] = {};  ///< kip-ft2
    double m_shearWithMoment[kPaddedStations] = {};
    double m_shear[kPaddedStations] = {};  ///< kip-ft
    double m_momentWithShear[kPaddedStations] = {};
};

}  // namespace

// ---- Static loads -------------------------------------------------------------------------------

// AISC Steel Construction Manual, 14th ed., Table 3-23, case 1 (uniformly distributed load)
double UniformLoadMoment(double w, double L, double x) {
    return w * x * (L - x) / 2.0;
}

double UniformLoadShear(double w, double L, double x) {
    return w * (L / 2.0 - x);
}

// End slope w L^3 / (24 E I) of the same beam case.
double UniformLoadLeftRotation(double w, double L, double E, double I) {
    return -RotationOf(w * L * L * L / 24.0, E, I);
}

// Statics of a determinate beam, e.g. Hibbeler, Structural Analysis, ch. 4: the span's own
// uniform-load case superposed with the straight moment line between the support moments that
// the overhangs hang on it.
BeamSection UniformLoadWithOverhangs(double w, double L, double a, double b, double x) {
    a = std::max(a, 0.0);  // ft
    b = std::max(b, 0.0);  // ft
    if (PositionBefore(x, 0.0) || PositionBeyond(x, L)) {
        const bool left = PositionBefore(x, 0.0);
        const double s = left ? x + a : L + b - x;  // ft of overhang between the end and x
        if (!(s > 0.0)) return {};
        return {-w * s * s / 2.0, left ? -w * s : w * s};
    }
    BeamSection section{UniformLoadMoment(w, L, x), UniformLoadShear(w, L, x)};
    if ((a > 0.0 || b > 0.0) && L > 0.0) {
        const double Ma = -w * a * a / 2.0;  // kip-ft, at the left support
        const double Mb = -w * b * b / 2.0;  // kip-ft, at the right support
        section.M += (Ma * (L - x) + Mb * x) / L;
        section.V += (Mb - Ma) / L;
    }
    return section;
}

double OverhangPastBearing(double e, double pad) {
    const double padEdge = std::max(pad, 0.0) / kInchesPerFoot / 2.0;  // ft from the centreline
    return PositionBeyond(e, padEdge) ? e : 0.0;
}

double UniformLoadWithOverhangsReaction(double w, double L, double a, double b) {
    if (!(L > 0.0)) return 0.0;
    a = std::max(a, 0.0);
    b = std::max(b, 0.0);
    // w (L + a - b)(L + a + b) / (2 L), written so that no overhang gives w L / 2 to the last bit.
    double R = w * L / 2.0 + w * a;  // kip
    if (a != b) R += w * (a * a - b * b) / (2.0 * L);
    return R;
}

double UniformLoadWithOverhangsLeftRotation(double w, double L, double a, double b, double E,
                                            double I) {
    a = std::max(a, 0.0);
    b = std::max(b, 0.0);
    const double Ma = -w * a * a / 2.0;  // kip-ft
    const double Mb = -w * b * b / 2.0;  // kip-ft
    return -RotationOf(w * L * L * L / 24.0 + Ma * L / 3.0 + Mb * L / 6.0, E, I);
}

// AISC Steel Construction Manual, 14th ed., Table 3-23, case 9 (two equal concentrated loads
// symmetrically placed) and case 7 (concentrated load at center, as a pair of halves)
double SymmetricPairMoment(double P, double a, double L, double x) {
    if (PositionBefore(x, 0.0) || PositionBeyond(x, L)) return 0.0;
    if (x <= a) return P * x;
    if (x <= L - a) return P * a;
    return P * (L - x);
}

double SymmetricPairShear(double P, double a, double L, double x) {
    if (PositionBefore(x, 0.0) || PositionBeyond(x, L)) return 0.0;
    if (!PositionBeyond(x, a)) return P;
    if (PositionBefore(x, L - a)) return 0.0;
    return -P;
}

double SymmetricPairLeftRotation(double P, double a, double L, double E, double I) {
    return -RotationOf(P * a * (L - a) / 2.0, E, I);
}

// ---- Moving loads -------------------------------------------------------------------------------

double SimpleSpanMomentInfluence(double x, double p, double L) {
    return p >= x ? x * (L - p) / L : (L - x) * p / L;
}

double SimpleSpanShearInfluence(double x, double p, double L) {
    return p >= x ? (L - p) / L : -p / L;
}

void SimpleSpanLaneLoad(StationPositions x, double L, double w, double PM, double PV,
                        double (&M)[kStationCount], double (&V)[kStationCount]) {
    constexpr int kSegments = kHundredthStations - 1;  // segments start at x[0] .. x[99]
    std::fill(std::begin(M), std::end(M), 0.0);
    std::fill(std::begin(V), std::end(V), 0.0);
    if (!(L > 0.0)) return;
    const double dx = x[1] - x[0];  // ft
    const double wdx = w * dx;      // kip, one segment
    for (int i = 0; i < kStationCount; ++i) {
        const double xi = x[i];
        if (!OnSpan(xi, L)) continue;  // the lane on the span gives nothing past a support
        // Sums times L: the segments, and the largest effect of each concentrated load.
        double mL = 0.0;   // kip-ft2
        double vL = 0.0;   // kip-ft
        double mPL = 0.0;  // kip-ft2, not less than 0
        double vPL = 0.0;  // kip-ft, not less than 0
        for (int j = 0; j < kSegments; ++j) {
            const double a = x[j];  // ft, start of the segment and place of the point loads
            if (a >= xi) {
                const double RL = wdx * (L - a - dx / 2.0);  // left reaction times L
                mL += xi * RL;
                vL += RL;
                mPL = std::max(mPL, PM * xi * (L - a));
                vPL = std::max(vPL, PV * (L - a));
            } else {
                const double RR = wdx * (a + dx / 2.0);  // right reaction times L
                mL += (L - xi) * RR;
                mPL = std::max(mPL, PM * (L - xi) * a);
                vPL = std::max(vPL, -PV * a);
            }
        }
        if (i >= kHundredthStations) {
            // A special station between two hundredth points (a critical section, a transfer
            // point) parts the segment it lies on, which the loop counted left of it: the piece
            // right of it loads the span as the segments right of it do. The concentrated loads
            // stand on the station itself, where each gives its largest moment and, just right
            // of it, its largest positive shear.
            int j = kSegments - 1;
            while (j > 0 && !(x[j] < xi)) --j;
            const double a = x[j];  // ft
            if (a < xi && PositionBefore(xi, a + dx)) {
                const double left = xi - a;                            // ft
                const double right = a + dx - xi;                      // ft
                const double RR = w * left * (a + left / 2.0);         // right reaction times L
                const double RL = w * right * (L - xi - right / 2.0);  // left reaction times L
                mL += (L - xi) * (RR - wdx * (a + dx / 2.0)) + xi * RL;
                vL += RL;
            }
            mPL = std::max(mPL, PM * xi * (L - xi));
            vPL = std::max(vPL, PV * (L - xi));
        }
        M[i] = (mL + mPL) / L;
        V[i] = (vL + vPL) / L;
    }
}

void EnvelopeAxleTrain(StationPositions x, double L, std::span<const double> weights,
                       std::span<const double> gaps, StationExtremes& e,
                       std::span<const int> kept) {
    const int n = std::min(static_cast<int>(weights.size()), kMaxVehicleAxles);
    if (n == 0 || !(L > 0.0)) return;
    StationSearch search(x, L, kept, e);
    double w[kMaxVehicleAxles];  // kip, in the order of the pass
    double o[kMaxVehicleAxles];  // ft, distance of each axle behind the first of the pass
    for (bool reversed : {false, true}) {
        for (int a = 0; a < n; ++a) w[a] = weights[static_cast<size_t>(reversed ? n - 1 - a : a)];
        o[0] = 0.0;
        for (int a = 1; a < n; ++a) {
            // Gap a - 1 of the pass joins axles a - 1 and a; reversed, that is the vehicle's gap
            // n - 1 - a, stored with the axle ahead of it.
            const int gap = reversed ? n - 1 - a : a - 1;
            o[a] = o[a - 1] + (static_cast<size_t>(gap) < gaps.size() ? gaps[gap] : 0.0);
        }
        for (int r = 0; r < kStationCount; ++r) {
            for (int j = 0; j < n; ++j) {
                Placement load;
                for (int a = 0; a < n; ++a) {
                    // ft, axle a with axle j on station r: axle j stands on the station to
                    // the last bit, where the shear just right of it counts it
                    const double p = x[r] + (o[j] - o[a]);
                    if (p > 0.0 && p < L) load.Add(w[a], p);
                }
                search.Update(load, false, true);
            }
        }
    }
    search.Store(e);
}

void EnvelopeTandem(StationPositions x, double L, double P1, double P2, double s,
                    StationExtremes& e, std::span<const int> kept) {
    if (!(L > 0.0)) return;
    StationSearch search(x, L, kept, e);
    for (int r = 0; r < kStationCount; ++r) {
        const double xr = x[r];
        // An axle stands only on the span: a station past a support holds none.
        const bool onStation = OnSpan(xr, L);
        Placement behind;  // P1 on the station, P2 behind it
        if (onStation) behind.Add(P1, xr);
        if (xr - s >= 0.0 && onStation) behind.Add(P2, xr - s);
        Placement ahead;  // P1 ahead of the station, P2 on it
        if (xr + s < L && !PositionBefore(xr + s, 0.0)) ahead.Add(P1, xr + s);
        if (onStation) ahead.Add(P2, xr);
        for (const Placement* load : {&behind, &ahead}) {
            double Vr = 0.0;  // kip, positive shear at the station the tandem stands on
            for (int k = 0; k < load->count; ++k) {
                if (load->p[k] >= xr) Vr += load->P[k] * (L - load->p[k]) / L;
            }
            search.Update(*load, true, Vr > 0.0);
        }
    }
    search.Store(e);
}

// ---- Tenth points -------------------------------------------------------------------------------

double TenthPointValueAt(const SpanEnvelope& span, int value, double L, double X) {
    constexpr int kLast = kSpanTenthPoints - 1;
    if (X <= 0.0) return span[0][value];
    if (X >= L) return span[kLast][value];
    const double step = L / kLast;  // ft
    double T0 = 0.0;
    for (int k = 1; k <= kLast; ++k) {
        const double T1 = T0 + step;
        if (X <= T1) {
            const double v0 = span[k - 1][value];
            return v0 + (X - T0) / (T1 - T0) * (span[k][value] - v0);
        }
        T0 = T1;
    }
    return span[kLast][value];
}

namespace {

/// The member of a span `L` ft long that holds `X` (0 < X < L): tenth point t that starts it and
/// the distance `d` (ft) from that tenth point, placed as the continuous-beam model places its
/// nodes, t L / 10.
int TenthPointMember(double L, double X, double& d) {
    constexpr int kMembers = kSpanTenthPoints - 1;
    const int t = std::clamp(static_cast<int>(X / (L / kMembers)), 0, kMembers - 1);
    d = X - t * L / kMembers;
    return t;
}

}  // namespace

BeamSection UniformLoadBetweenTenthPoints(const SpanEnvelope& M, const SpanEnvelope& V, int value,
                                          double L, double X, double w) {
    constexpr int kLast = kSpanTenthPoints - 1;
    if (X <= 0.0) return {M[0][value], V[0][value]};
    if (X >= L) return {M[kLast][value], V[kLast][value]};
    double d = 0.0;  // ft
    const int t = TenthPointMember(L, X, d);
    return {M[t][value] + V[t][value] * d - w * d * d / 2.0, V[t][value] - w * d};
}

double UniformLoadDeflectionBetweenTenthPoints(const SpanEnvelope& D, const SpanEnvelope& R,
                                               int value, double L, double X, double w, double EI) {
    constexpr int kLast = kSpanTenthPoints - 1;
    if (X <= 0.0) return D[0][value];
    if (X >= L) return D[kLast][value];
    if (!(EI > 0.0)) return TenthPointValueAt(D, value, L, X);
    double d = 0.0;  // ft
    const int t = TenthPointMember(L, X, d);
    const double h = L / kLast;  // ft
    const double s = d / h;
    // Hermite's cubic on the member, its slopes turned into inches of deflection per member.
    const double h00 = (2.0 * s - 3.0) * s * s + 1.0;
    const double h10 = ((s - 2.0) * s + 1.0) * s;
    const double h01 = (3.0 - 2.0 * s) * s * s;
    const double h11 = (s - 1.0) * s * s;
    const double ends = h00 * D[t][value] + h01 * D[t + 1][value] +
                        kInchesPerFoot * h * (h10 * R[t][value] + h11 * R[t + 1][value]);
    const double own = w * d * d * (h - d) * (h - d) / (24.0 * EI);  // ft, downward
    return ends - kInchesPerFoot * own;
}

}  // namespace kordel
