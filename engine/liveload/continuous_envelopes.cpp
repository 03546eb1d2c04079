// The moving-load envelopes of the continuous-beam model: the placements of the axle trains, of
// two trucks and of the lane load, summed from the unit solutions (continuous_beam_internal.h),
// with the extremes kept at every tenth point and support and at the special stations between the
// tenth points, and their store into the document.
#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "document/kordel_doc.h"
#include "engine/liveload/continuous_beam_internal.h"
#include "engine/liveload/double2.h"
#include "engine/liveload/frame_math.h"

namespace kordel {

namespace continuous_beam {

namespace {

/// Loads this close beyond a bridge end stand on it (round-off of the axle positions).
constexpr double kEndTolerance = 1e-9;  // ft

/// Step of the lead-axle positions of each truck along the chain, besides the positions that put
/// one of its axles on a node: the headways between two trucks on these positions then run in
/// steps of this length.
constexpr double kTwoTruckPositionStep = 1.0;  // ft

// ---- Row sums -----------------------------------------------------------------------------------

// The row sums run four values at a time (Double4, double2.h); each lane computes exactly what
// the scalar expression would, in the same order.

/// r[i] += c0 u0[i] + c1 u1[i] + c2 u2[i] + c3 u3[i] for i < count, a multiple of
/// ResultLayout::kResultBlock.
KORDEL_WIDE_CLONES
void AddRows(double* __restrict r, const double* __restrict u0, double c0,
             const double* __restrict u1, double c1, const double* __restrict u2, double c2,
             const double* __restrict u3, double c3, int count) {
    Double4 C0, C1, C2, C3;
    Splat4(C0, c0);
    Splat4(C1, c1);
    Splat4(C2, c2);
    Splat4(C3, c3);
    for (int i = 0; i < count; i += ResultLayout::kResultBlock) {
        Double4 R, U0, U1, U2, U3;
        Load4(R, r + i);
        Load4(U0, u0 + i);
        Load4(U1, u1 + i);
        Load4(U2, u2 + i);
        Load4(U3, u3 + i);
        R += C0 * U0 + C1 * U1 + C2 * U2 + C3 * U3;
        Store4(r + i, R);
    }
}

/// r[i] = c u[i] for i < count, a multiple of ResultLayout::kResultBlock.
KORDEL_WIDE_CLONES
void ScaleRow(double* __restrict r, const double* __restrict u, double c, int count) {
    Double4 C;
    Splat4(C, c);
    for (int i = 0; i < count; i += ResultLayout::kResultBlock) {
        Double4 U;
        Load4(U, u + i);
        Store4(r + i, C * U);
    }
}

/// r[i] += c u[i] for i < count, a multiple of ResultLayout::kResultBlock.
KORDEL_WIDE_CLONES
void AddRow(double* __restrict r, const double* __restrict u, double c, int count) {
    Double4 C;
    Splat4(C, c);
    for (int i = 0; i < count; i += ResultLayout::kResultBlock) {
        Double4 R, U;
        Load4(R, r + i);
        Load4(U, u + i);
        R += C * U;
        Store4(r + i, R);
    }
}

}  // namespace

// ---- Superposition on the unit solutions --------------------------------------------------------

// Defined here, beside the placements that call them in their innermost loops, so that they
// inline there as they would in the class.

inline void UnitSolutions::AddNodalForce(int node, double Fy, double* r) const {
    if (const int row = m_forceRow[node]) {
        AddRow(r, Row(row), Fy, m_lay.size);
    } else if (const int k = m_supportAt[node]) {
        r[m_lay.Reaction(k)] -= Fy;  // the support takes it all
    }
}

inline void UnitSolutions::AddMemberLoad(int c, const FixedEndActions& fea, double* r,
                                         int count) const {
    AddRows(r, Row(m_forceRow[c]), -fea.Vs, Row(m_momentRow[c]), -fea.Ms, Row(m_forceRow[c + 1]),
            -fea.Ve, Row(m_momentRow[c + 1]), -fea.Me, count);

    const int p = (c - 1) / kFrameMembersPerSpan + 1;
    const int t = (c - 1) % kFrameMembersPerSpan;
    const int q = PointIndex(p, t);
    r[m_lay.Moment(q)] -= fea.Ms;  // the start moment in beam sign is minus the ccw moment
    r[m_lay.Shear(q)] += fea.Vs;
    if (t == kFrameMembersPerSpan - 1) {  // the span's last member gives tenth point 10
        r[m_lay.Moment(q + 1)] += fea.Me;
        r[m_lay.Shear(q + 1)] -= fea.Ve;
    }
    if (const int k = m_supportAt[c]) r[m_lay.Reaction(k)] += fea.Vs;
    if (const int k = m_supportAt[c + 1]) r[m_lay.Reaction(k)] += fea.Ve;
}

inline void UnitSolutions::AddUniformLoad(int c, double w, double* r, int count) const {
    AddMemberLoad(c, UniformLoadFixedEndActions(-w, m_length[c]), r, count);
}

inline int UnitSolutions::MemberAt(double x, int& hint) const {
    int c = std::clamp(hint, 1, m_members);
    while (c < m_members && m_x[c + 1] <= x) ++c;
    while (c > 1 && m_x[c] > x) --c;
    hint = c;
    return c;
}

inline void UnitSolutions::AddPointLoad(double x, double P, double* r, int count, int& hint) const {
    const int c = MemberAt(x, hint);
    const double a = std::clamp(x - m_x[c], 0.0, m_length[c]);  // ft
    AddMemberLoad(c, ConcentratedLoadFixedEndActions(-P, a, m_length[c]), r, count);
}

// ---- Superposition at the station points --------------------------------------------------------

inline StationUnitLoad UnitSolutions::UnitLoadAtStation(int k, double x, int& hint) const {
    const StationPoints& sp = m_stations;
    const int c = MemberAt(x, hint);
    const double s = std::clamp((x - m_x[c]) * m_inverseLength[c], 0.0, 1.0);
    const double* p = &m_supportInfluence[static_cast<size_t>(8) * c];
    const double A = p[0] + s * (p[1] + s * (p[2] + s * p[3]));  // kip-ft per kip
    const double B = p[4] + s * (p[5] + s * (p[6] + s * p[7]));  // kip-ft per kip
    // The span of the point as a simple span of its own: R_A = (xB - x) / L left of the point;
    // its shear times L.
    const double xi = sp.xi[k];
    double M0 = 0.0, V0L = 0.0;
    if (x > sp.xA && x < sp.xB) {
        if (x < sp.x[k]) {
            M0 = (x - sp.xA) * (1.0 - xi);
            V0L = -(x - sp.xA);
        } else {
            M0 = (sp.xB - x) * xi;
            V0L = sp.xB - x;
        }
    }
    return {M0 + A + xi * (B - A), V0L + B - A};
}

inline void UnitSolutions::AddPointLoadAtStation(int k, double x, double P, double& M, double& V,
                                                 int& hint) const {
    AddPointLoadAtStation(P, UnitLoadAtStation(k, x, hint), M, V);
}

inline UniformPiece UnitSolutions::UniformPieceOn(int c, double from, double to) const {
    const StationPoints& sp = m_stations;
    const double l = m_length[c];  // ft
    UniformPiece piece;
    piece.from = from;
    piece.to = to;
    if (from <= m_x[c] && to >= m_x[c] + l) {
        piece.IA = m_supportIntegral[static_cast<size_t>(2) * c];
        piece.IB = m_supportIntegral[static_cast<size_t>(2) * c + 1];
    } else {
        const double* p = &m_supportInfluence[static_cast<size_t>(8) * c];
        auto integral = [&](const double* q) {  // of the cubic from s0 to s1, times l
            auto F = [q](double s) {
                return s * (q[0] + s * (q[1] / 2.0 + s * (q[2] / 3.0 + s * q[3] / 4.0)));
            };
            return l * (F((to - m_x[c]) / l) - F((from - m_x[c]) / l));
        };
        piece.IA = integral(p);
        piece.IB = integral(p + 4);
    }
    piece.slope = (piece.IB - piece.IA) / sp.L;
    // On the points' span the load as on a simple span of its own, left or right of the point.
    piece.onSpan = c >= sp.firstMember && c < sp.firstMember + kFrameMembersPerSpan;
    if (piece.onSpan) {
        piece.left = ((to - sp.xA) * (to - sp.xA) - (from - sp.xA) * (from - sp.xA)) / 2.0;
        piece.leftOverL = piece.left / sp.L;
        piece.right = ((sp.xB - from) * (sp.xB - from) - (sp.xB - to) * (sp.xB - to)) / 2.0;
        piece.rightOverL = piece.right / sp.L;
    }
    return piece;
}

inline void UnitSolutions::AddUniformPieceAtStation(int k, const UniformPiece& piece, double w,
                                                    double& M, double& V) const {
    const StationPoints& sp = m_stations;
    const double xi = sp.xi[k];
    double M0 = 0.0, V0 = 0.0;  // kip-ft2 and kip-ft per kip
    if (piece.onSpan) {
        if (piece.from < sp.x[k]) {
            M0 += (1.0 - xi) * piece.left;
            V0 -= piece.leftOverL;
        }
        if (piece.to > sp.x[k]) {
            M0 += xi * piece.right;
            V0 += piece.rightOverL;
        }
    }
    M += w * (M0 + piece.IA + xi * (piece.IB - piece.IA));
    V += w * (V0 + piece.slope);
}

// ---- The unit loads of a train's axles at the station points ------------------------------------

int AxleOffsetLoads::Of(const UnitSolutions& units, double offset) {
    const int known = static_cast<int>(m_offset.size());
    for (int i = 0; i < known; ++i) {
        if (m_offset[i] == offset) return i;
    }
    const StationPoints& stations = units.Stations();
    const double length = units.NodeX(units.Nodes());  // ft
    m_offset.push_back(offset);
    m_load.resize(m_load.size() + static_cast<size_t>(stations.count));
    StationUnitLoad* load = m_load.data() + static_cast<size_t>(known) * stations.count;
    int hint = stations.member[0];
    for (int k = 0; k < stations.count; ++k) {
        const double x = stations.x[k] + offset;  // ft
        if (x >= -kEndTolerance && x <= length + kEndTolerance)
            load[k] = units.UnitLoadAtStation(k, std::clamp(x, 0.0, length), hint);
        else
            load[k] = {};  // off the bridge: it adds nothing
    }
    return known;
}

// ---- Envelopes ----------------------------------------------------------------------------------

namespace {

// The envelope updates run four tenth points at a time (Double4, double2.h), choosing lane by
// lane without a branch; each lane keeps exactly the value the scalar comparison would.

/// Keeps the extreme of `value` in `extreme` and, whenever it changes, `concurrent` in
/// `atExtreme`, for the `count` tenth points: the largest value when `largest`, else the least.
[[gnu::always_inline]] inline void KeepExtreme(const double* value, const double* concurrent,
                                               double* extreme, double* atExtreme, int count,
                                               bool largest) {
    int q = 0;
    for (; q + 4 <= count; q += 4) {
        Double4 v, e, c, a;
        Load4(v, value + q);
        Load4(e, extreme + q);
        Load4(c, concurrent + q);
        Load4(a, atExtreme + q);
        const Mask4 beyond = largest ? Mask4(v > e) : Mask4(v < e);
        Select4(e, beyond, v, e);
        Select4(a, beyond, c, a);
        Store4(extreme + q, e);
        Store4(atExtreme + q, a);
    }
    for (; q < count; ++q) {
        if (largest ? value[q] > extreme[q] : value[q] < extreme[q]) {
            extreme[q] = value[q];
            atExtreme[q] = concurrent[q];
        }
    }
}

/// Keeps the largest of `value` in `largest` and the smallest in `smallest` for the `count`
/// tenth points, as std::max and std::min would.
[[gnu::always_inline]] inline void KeepRange(const double* value, double* largest, double* smallest,
                                             int count) {
    int q = 0;
    for (; q + 4 <= count; q += 4) {
        Double4 v, hi, lo;
        Load4(v, value + q);
        Load4(hi, largest + q);
        Load4(lo, smallest + q);
        Select4(hi, hi < v, v, hi);
        Select4(lo, v < lo, v, lo);
        Store4(largest + q, hi);
        Store4(smallest + q, lo);
    }
    for (; q < count; ++q) {
        largest[q] = std::max(largest[q], value[q]);
        smallest[q] = std::min(smallest[q], value[q]);
    }
}

/// Updates `env` with the results `r` of one placement of a train.
KORDEL_WIDE_CLONES
void UpdateTrainEnvelope(const double* r, const ResultLayout& lay, const TrainScope& scope,
                         CaseEnvelope& env) {
    auto& T = env.table;
    const int points = lay.points;
    const double* M = r + lay.Moment(0);  // kip-ft
    const double* V = r + lay.Shear(0);   // kip
    KeepExtreme(M, V, T[kEnvMinMoment].data(), T[kEnvShearAtMinMoment].data(), points, false);
    if (!scope.negativeMomentOnly) {
        KeepExtreme(M, V, T[kEnvMaxMoment].data(), T[kEnvShearAtMaxMoment].data(), points, true);
        KeepExtreme(V, M, T[kEnvMaxShear].data(), T[kEnvMomentAtMaxShear].data(), points, true);
        KeepExtreme(V, M, T[kEnvMinShear].data(), T[kEnvMomentAtMinShear].data(), points, false);
        KeepRange(r + lay.Deflection(0), T[kEnvMaxDeflection].data(), T[kEnvMinDeflection].data(),
                  points);
        KeepRange(r + lay.Rotation(0), T[kEnvMaxRotation].data(), T[kEnvMinRotation].data(),
                  points);
    }
    const int first = scope.interiorSupportsOnly ? 2 : 1;
    const int last = scope.interiorSupportsOnly ? lay.supports - 1 : lay.supports;
    for (int k = first; k <= last; ++k) {
        const double R = r[lay.Reaction(k)];  // kip
        env.reactionMax[k] = std::max(env.reactionMax[k], R);
        env.reactionMin[k] = std::min(env.reactionMin[k], R);
    }
}

/// Keeps moment `M` and shear `V` of one placement in the largest moment and the extremes of
/// shear at station point `k`, with their concurrent values, as UpdateTrainEnvelope keeps those
/// of a tenth point. The least moment of a station point is read between the tenth points
/// (StoreCase).
[[gnu::always_inline]] inline void KeepAtStation(CaseEnvelope& env, int k, double M, double V) {
    auto& T = env.atStation;
    if (M > T[kEnvMaxMoment][k]) {
        T[kEnvMaxMoment][k] = M;
        T[kEnvShearAtMaxMoment][k] = V;
    }
    if (V > T[kEnvMaxShear][k]) {
        T[kEnvMaxShear][k] = V;
        T[kEnvMomentAtMaxShear][k] = M;
    }
    if (V < T[kEnvMinShear][k]) {
        T[kEnvMinShear][k] = V;
        T[kEnvMomentAtMinShear][k] = M;
    }
}

/// Adds moment `M` and shear `V` of one part of the lane load at place `k` of the envelope tables
/// `T` ([MovingLoadTable][place]: the tenth points' or the station points'), each to the table of
/// its sign: the lane load covers the parts of each influence line of one sign.
template <class Tables>
[[gnu::always_inline]] inline void AddBySign(Tables& T, int k, double M, double V) {
    if (M > 0.0) {
        T[kEnvMaxMoment][k] += M;
        T[kEnvShearAtMaxMoment][k] += V;
    } else {
        T[kEnvMinMoment][k] += M;
        T[kEnvShearAtMinMoment][k] += V;
    }
    if (V > 0.0) {
        T[kEnvMaxShear][k] += V;
        T[kEnvMomentAtMaxShear][k] += M;
    } else {
        T[kEnvMinShear][k] += V;
        T[kEnvMomentAtMinShear][k] += M;
    }
}

}  // namespace

/// Places `train` with each of its axles in turn on every node, `offset` ft from it, for every
/// offset and for `spacingSteps` spacings (after all offsets of a spacing every gap grows by its
/// step), and updates `env` with every placement. Axles off the bridge are left out. A station
/// point takes the placements with each axle in turn on the point, for the largest moment and
/// the shears on both sides of the axle there (a train enveloped for the least moment alone
/// leaves it out).
void PlaceTrain(const UnitSolutions& units, const ResultLayout& lay, const AxleTrain& train,
                int spacingSteps, std::span<const double> offsets, const TrainScope& scope,
                CaseEnvelope& env, std::vector<double>& r, AxleOffsetLoads& axleLoads) {
    const int count = scope.negativeMomentOnly ? lay.forces : lay.size;
    const StationPoints& stations = units.Stations();
    const int stationCount = scope.negativeMomentOnly ? 0 : stations.count;
    const double length = units.NodeX(units.Nodes());  // ft
    auto onBridge = [length](double x) {
        return x >= -kEndTolerance && x <= length + kEndTolerance;
    };
    // Results of a unit load at the node (plus offset): the axle placed there, whichever it is.
    std::vector<double> atNode(count);
    double gap[kMaxVehicleAxles];
    std::copy(train.gap, train.gap + kMaxVehicleAxles, gap);
    double behind[kMaxVehicleAxles];  // ft, distance of axle g behind axle 0
    for (int j = 0; j < spacingSteps; ++j) {
        behind[0] = 0.0;
        for (int g = 1; g < train.count; ++g) behind[g] = behind[g - 1] + gap[g - 1];
        for (double offset : offsets) {
            // The member each axle stood on at the last node, where its search starts.
            int nodeMember = 1;
            int axleMember[kMaxVehicleAxles][kMaxVehicleAxles];
            for (int f = 0; f < train.count; ++f)
                std::fill(axleMember[f], axleMember[f] + train.count, 1);
            for (int n = 1; n <= units.Nodes(); ++n) {
                const double xn = units.NodeX(n) + offset;  // ft
                const bool nodeLoaded = onBridge(xn);
                if (nodeLoaded) {
                    std::fill(atNode.begin(), atNode.end(), 0.0);
                    units.AddPointLoad(std::clamp(xn, 0.0, length), 1.0, atNode.data(), count,
                                       nodeMember);
                }
                for (int f = 0; f < train.count; ++f) {
                    if (nodeLoaded) {
                        ScaleRow(r.data(), atNode.data(), train.weight[f], count);
                    } else {
                        std::fill(r.begin(), r.begin() + count, 0.0);
                    }
                    for (int g = 0; g < train.count; ++g) {
                        if (g == f || train.weight[g] == 0.0) continue;
                        const double x = xn + (behind[f] - behind[g]);  // ft
                        if (!onBridge(x)) continue;
                        units.AddPointLoad(std::clamp(x, 0.0, length), train.weight[g], r.data(),
                                           count, axleMember[f][g]);
                    }
                    UpdateTrainEnvelope(r.data(), lay, scope, env);
                }
            }
        }
        // Each axle in turn on each station point, the train placed for the point: the axle on
        // it counts into the shear just right of it, and just left of it the shear lacks it.
        if (stationCount > 0) {
            // The unit loads of axle g with axle f on a point: [f count + g].
            const int n = train.count;
            std::vector<int> distance(static_cast<size_t>(n) * n);
            for (int f = 0; f < n; ++f) {
                for (int g = 0; g < n; ++g)
                    distance[f * n + g] = axleLoads.Of(units, behind[f] - behind[g]);
            }
            std::vector<const StationUnitLoad*> unit(distance.size());
            for (size_t i = 0; i < distance.size(); ++i)
                unit[i] = axleLoads.Loads(units, distance[i]);
            for (int k = 0; k < stationCount; ++k) {
                for (int f = 0; f < n; ++f) {
                    double M = 0.0, V = 0.0;
                    for (int g = 0; g < n; ++g) {
                        if (train.weight[g] == 0.0) continue;
                        units.AddPointLoadAtStation(train.weight[g], unit[f * n + g][k], M, V);
                    }
                    KeepAtStation(env, k, M, V);
                    KeepAtStation(env, k, M, V - train.weight[f]);
                }
            }
        }
        for (int g = 0; g + 1 < train.count; ++g) gap[g] += train.step[g];
    }
}

namespace {

/// The least pair of every column of `tables.single` (`width` values a position, a multiple of
/// four), in `tables.least` with `tables.leastCode` of its placement (TwoTruckTables). The window
/// of positions behind each position is cut into the blocks of `tables.block`; the least value of
/// a window is the least of its part in its first block (the suffix extremes, found from the last
/// position back), of the whole blocks within it and of its part in its last block (the prefix
/// extremes, kept while the window's end runs forward). A least value only chooses, so it is the
/// value a scan of the window finds, and every column keeps the first position ahead whose
/// placement lies below all before it, alone before paired, as a scan of the positions would.
KORDEL_WIDE_CLONES
void LeastPairs(TwoTruckTables& tables, int width) {
    const int positions = static_cast<int>(tables.lead.size());
    const double* value = tables.single.data();
    double* suffix = tables.suffix.data();  // [position][column]
    double* prefix = tables.prefix.data();  // [column]
    double* window = tables.window.data();  // [column]
    double* least = tables.least.data();
    double* code = tables.leastCode.data();
    auto row = [&](double* table, int b) { return table + static_cast<size_t>(b) * width; };
    auto valueRow = [&](int b) { return value + static_cast<size_t>(b) * width; };
    auto keep = [&](double* to, const double* a, const double* b) {  // the lesser, lane by lane
        for (int j = 0; j < width; j += 4) {
            Double4 A, B, E;
            Load4(A, a + j);
            Load4(B, b + j);
            Select4(E, A < B, A, B);
            Store4(to + j, E);
        }
    };
    for (int b = positions - 1; b >= 0; --b) {
        if (b + 1 == positions || tables.block[b + 1] != tables.block[b]) {
            std::copy(valueRow(b), valueRow(b) + width, row(suffix, b));
        } else {
            keep(row(suffix, b), valueRow(b), row(suffix, b + 1));
        }
    }
    std::fill(least, least + width, 0.0);  // no placement worse than no load
    std::fill(code, code + width, -1.0);
    int end = -1;  // last position in `prefix`
    for (int i = 0; i < positions; ++i) {
        const int lo = tables.lo[i], hi = tables.hi[i];
        const bool paired = lo <= hi;
        if (paired) {
            for (; end < hi; ++end) {
                const int b = end + 1;
                if (b == tables.blockStart[tables.block[b]]) {
                    std::copy(valueRow(b), valueRow(b) + width, prefix);
                } else {
                    keep(prefix, valueRow(b), prefix);
                }
            }
            const int blockLo = tables.block[lo], blockHi = tables.block[hi];
            if (blockLo == blockHi && lo == tables.blockStart[blockLo]) {
                std::copy(prefix, prefix + width, window);
            } else if (blockLo == blockHi) {  // a window within one block, from inside it
                std::copy(valueRow(lo), valueRow(lo) + width, window);
                for (int b = lo + 1; b <= hi; ++b) keep(window, valueRow(b), window);
            } else {
                keep(window, row(suffix, lo), prefix);
                for (int c = blockLo + 1; c < blockHi; ++c)
                    keep(window, row(suffix, tables.blockStart[c]), window);
            }
        }
        const bool alone = tables.alone[i];
        Double4 aloneCode, pairCode;
        Splat4(aloneCode, 2.0 * i);
        Splat4(pairCode, 2.0 * i + 1.0);
        const double* own = valueRow(i);
        for (int j = 0; j < width; j += 4) {
            Double4 v, e, c;
            Load4(v, own + j);
            Load4(e, least + j);
            Load4(c, code + j);
            if (alone) {
                const Mask4 below = v < e;
                Select4(e, below, v, e);
                Select4(c, below, aloneCode, c);
            }
            if (paired) {
                Double4 w;
                Load4(w, window + j);
                const Double4 both = v + w;
                const Mask4 below = both < e;
                Select4(e, below, both, e);
                Select4(c, below, pairCode, c);
            }
            Store4(least + j, e);
            Store4(code + j, c);
        }
    }
}

}  // namespace

/// Two equal trucks `truck`, each heading toward increasing x and then each heading the other way
/// (the axles in reverse order), with headways in `headways`, for the least moment at every tenth
/// point (with the shear there) and the largest and least reactions of the interior supports.
/// Each truck stands with its lead axle on every kTwoTruckPositionStep from the left end of the
/// chain and wherever one of its axles is on a node; every pair of such positions within the
/// headways is a placement, so the headway is searched in steps of kTwoTruckPositionStep and
/// finer. One truck stands alone where the other could stand off the bridge. A placement's results
/// are the sum of the two trucks' own, so each truck position is summed once, and the best truck
/// behind each position ahead is the extreme of a window of positions behind it. The trucks
/// heading the other way give a value where they go beyond those heading toward increasing x.
void PlaceTwoTrucks(const UnitSolutions& units, const ResultLayout& lay, const AxleTrain& truck,
                    Headways headways, CaseEnvelope& env, std::vector<double>& r,
                    TwoTruckTables& tables) {
    constexpr int kHeadings = 2;  // toward increasing x, the other way
    AxleTrain trucks[kHeadings] = {truck, truck};
    for (int g = 0; g < truck.count; ++g) {
        trucks[1].weight[g] = truck.weight[truck.count - 1 - g];
        if (g + 1 < truck.count) trucks[1].gap[g] = truck.gap[truck.count - 2 - g];
    }
    const double length = units.NodeX(units.Nodes());  // ft
    double behind[kHeadings][kMaxVehicleAxles] = {};   // ft, distance of axle g behind axle 0
    for (int h = 0; h < kHeadings; ++h) {
        for (int g = 1; g < truck.count; ++g)
            behind[h][g] = behind[h][g - 1] + trucks[h].gap[g - 1];
    }
    const double truckLength = truck.count > 0 ? behind[0][truck.count - 1] : 0.0;  // ft
    const double near = truckLength + headways.least;  // ft, lead axle to lead axle
    const double far = truckLength + headways.most;    // ft

    // Lead-axle positions with at least one axle on the chain, in increasing order.
    std::vector<double>& lead = tables.lead;
    lead.clear();
    for (int k = 0; k * kTwoTruckPositionStep <= length + truckLength; ++k)
        lead.push_back(k * kTwoTruckPositionStep);
    for (int n = 1; n <= units.Nodes(); ++n) {
        for (int h = 0; h < kHeadings; ++h) {
            for (int g = 0; g < truck.count; ++g) lead.push_back(units.NodeX(n) + behind[h][g]);
        }
    }
    std::sort(lead.begin(), lead.end());
    lead.erase(std::unique(lead.begin(), lead.end()), lead.end());
    const int positions = static_cast<int>(lead.size());

    // Moments and reactions of one truck heading `h` with its lead axle at `x`, the first `count`
    // values.
    int hint[kHeadings][kMaxVehicleAxles];  // member each axle stood on last
    std::fill(&hint[0][0], &hint[0][0] + kHeadings * kMaxVehicleAxles, 1);
    auto addTruck = [&](int h, double x, double* to, int count) {
        for (int g = 0; g < truck.count; ++g) {
            const double xg = x - behind[h][g];  // ft
            if (trucks[h].weight[g] == 0.0 || xg < -kEndTolerance || xg > length + kEndTolerance)
                continue;
            units.AddPointLoad(std::clamp(xg, 0.0, length), trucks[h].weight[g], to, count,
                               hint[h][g]);
        }
    };
    // Each position's row: the moments and reactions of each heading, up to the last interior
    // support's, then the negated reactions of each heading, whose least are the largest
    // reactions negated (negation is exact, so the pairs' sums and choices mirror those of the
    // largest).
    const int values = ResultLayout::RoundUp(lay.Reaction(lay.supports - 1) + 1);
    constexpr int kBlock = ResultLayout::kResultBlock;
    const int reactionsFrom = lay.Reaction(1) / kBlock * kBlock;  // first block with a reaction
    const int reactions = values - reactionsFrom;
    const int width = kHeadings * (values + reactions);
    auto negated = [&](int h, int j) {
        return kHeadings * values + h * reactions + j - reactionsFrom;
    };
    std::vector<double>& single = tables.single;  // every value written below
    single.resize(static_cast<size_t>(positions) * width);
    for (int i = 0; i < positions; ++i) {
        double* row = single.data() + static_cast<size_t>(i) * width;
        for (int h = 0; h < kHeadings; ++h) {
            std::fill(r.begin(), r.begin() + values, 0.0);
            addTruck(h, lead[i], r.data(), values);
            std::copy(r.begin(), r.begin() + values, row + h * values);
            for (int j = reactionsFrom; j < values; ++j) row[negated(h, j)] = -r[j];
        }
    }

    // The window of positions behind each position, from lo to hi (empty when lo > hi), and
    // whether the other truck may stand off the bridge: behind it, off the left end, or ahead of
    // it, with its rear axle past the right end. The blocks are a little shorter than a window,
    // so that a window reaches from one block into the next unless it starts a block.
    tables.lo.resize(positions);
    tables.hi.resize(positions);
    tables.alone.resize(positions);
    tables.block.resize(positions);
    tables.blockStart.clear();
    const double blockLength =
        std::max(far - near - kTwoTruckPositionStep, kTwoTruckPositionStep);  // ft
    int blockOfLast = 0;
    for (int i = 0, lo = 0, hi = -1; i < positions; ++i) {
        while (hi + 1 < i && lead[hi + 1] <= lead[i] - near + kEndTolerance) ++hi;
        while (lo <= hi && lead[lo] < lead[i] - far - kEndTolerance) ++lo;
        tables.lo[i] = lo;
        tables.hi[i] = hi;
        tables.alone[i] = lead[i] - far < 0.0 || lead[i] + far > length + truckLength;
        const int block = static_cast<int>(lead[i] / blockLength);  // blocks from x = 0
        if (i == 0 || block != blockOfLast) {
            blockOfLast = block;
            tables.blockStart.push_back(i);
        }
        tables.block[i] = static_cast<int>(tables.blockStart.size()) - 1;
    }

    // The least moments and reactions of both headings, and the largest reactions.
    tables.suffix.resize(single.size());
    for (auto* v : {&tables.prefix, &tables.window, &tables.least, &tables.leastCode})
        v->resize(width);
    LeastPairs(tables, width);

    // The placement of code `code` in column `j` of heading `h`: the position ahead and the
    // position behind (-1 for none).
    auto placement = [&](int h, int j, double code, int& ahead, int& back) {
        ahead = back = -1;
        if (code < 0.0) return;
        const int c = static_cast<int>(code);
        ahead = c / 2;
        if (c % 2 == 0) return;
        // The window's last position with its least value, as a queue of positions keeps it.
        const size_t column = static_cast<size_t>(h) * values + j;
        double best = single[static_cast<size_t>(tables.lo[ahead]) * width + column];
        back = tables.lo[ahead];
        for (int b = tables.lo[ahead] + 1; b <= tables.hi[ahead]; ++b) {
            const double v = single[static_cast<size_t>(b) * width + column];
            if (!(best < v)) best = v, back = b;
        }
    };
    const std::vector<double>& least = tables.least;
    auto& T = env.table;
    int solvedHeading = -1, solvedAhead = -1, solvedBack = -1;  // placement whose forces `r` holds
    for (int q = 0; q < lay.points; ++q) {
        const int j = lay.Moment(q);
        const int h = least[values + j] < least[j] ? 1 : 0;  // heading toward increasing x on a tie
        int ahead, back;
        placement(h, j, tables.leastCode[h * values + j], ahead, back);
        if (ahead < 0) continue;
        T[kEnvMinMoment][q] = least[h * values + j];
        if (h != solvedHeading || ahead != solvedAhead || back != solvedBack) {
            solvedHeading = h;  // the shear of the same placement
            solvedAhead = ahead;
            solvedBack = back;
            std::fill(r.begin(), r.begin() + lay.forces, 0.0);
            addTruck(h, lead[ahead], r.data(), lay.forces);
            if (back >= 0) addTruck(h, lead[back], r.data(), lay.forces);
        }
        T[kEnvShearAtMinMoment][q] = r[lay.Shear(q)];
    }
    for (int k = 2; k < lay.supports; ++k) {  // interior supports
        const int j = lay.Reaction(k);
        env.reactionMax[k] = 0.0 - std::min(least[negated(0, j)], least[negated(1, j)]);  // not -0
        env.reactionMin[k] = std::min(least[j], least[values + j]);
    }
}

/// Lane load, first part: the uniform lane load `w` (klf) on each member alone, every result added
/// to the table of its sign: the lane load covers the parts of each influence line of one sign.
/// At a station point the member it lies on counts in two pieces, left and right of the point,
/// where its shear changes sign.
void AddUniformLaneLoad(const UnitSolutions& units, const ResultLayout& lay, double w,
                        CaseEnvelope& env, std::vector<double>& r) {
    auto& T = env.table;
    const StationPoints& stations = units.Stations();
    for (int c = 1; c <= units.Members(); ++c) {
        const double start = units.NodeX(c);               // ft
        const double end = start + units.MemberLength(c);  // ft
        const UniformPiece whole = units.UniformPieceOn(c, start, end);
        for (int k = 0; k < stations.count; ++k) {
            if (c != stations.member[k]) {
                double M = 0.0, V = 0.0;
                units.AddUniformPieceAtStation(k, whole, w, M, V);
                AddBySign(env.atStation, k, M, V);
                continue;
            }
            for (const auto& [from, to] :
                 {std::pair{start, stations.x[k]}, std::pair{stations.x[k], end}}) {
                double M = 0.0, V = 0.0;
                units.AddUniformPieceAtStation(k, units.UniformPieceOn(c, from, to), w, M, V);
                AddBySign(env.atStation, k, M, V);
            }
        }
    }
    for (int c = 1; c <= units.Members(); ++c) {
        std::fill(r.begin(), r.end(), 0.0);
        units.AddUniformLoad(c, w, r.data(), lay.size);
        for (int q = 0; q < lay.points; ++q) {
            AddBySign(T, q, r[lay.Moment(q)], r[lay.Shear(q)]);
            const double D = r[lay.Deflection(q)];
            const double R = r[lay.Rotation(q)];
            T[D > 0.0 ? kEnvMaxDeflection : kEnvMinDeflection][q] += D;
            T[R > 0.0 ? kEnvMaxRotation : kEnvMinRotation][q] += R;
        }
        for (int k = 1; k <= lay.supports; ++k) {
            const double R = r[lay.Reaction(k)];
            (R > 0.0 ? env.reactionMax : env.reactionMin)[k] += R;
        }
    }
}

/// Lane load, second part: the concentrated lane load for moment `P` (kip) on every node, the
/// extremes of moment (with the shear there), deflection and rotation added to the case. Under the
/// Standard Specifications a second equal load in another span may deepen the negative moment.
/// AASHTO Standard Specifications 17th ed. Art. 3.11.3
void AddLaneMomentLoad(const UnitSolutions& units, const ResultLayout& lay, double P,
                       bool secondLoad, CaseEnvelope& env, std::vector<double>& r) {
    const int points = lay.points;
    std::vector<double> maxM(points, 0.0), minM(points, 0.0), shearAtMax(points, 0.0),
        shearAtMin(points, 0.0), maxD(points, 0.0), minD(points, 0.0), maxR(points, 0.0),
        minR(points, 0.0);
    // Moments of the load on each node, for the second load: [node][point].
    std::vector<double> single(static_cast<size_t>(units.Nodes() + 1) * points, 0.0);
    // At each station point the load on the point, where it gives its largest moment.
    const StationPoints& stations = units.Stations();
    for (int k = 0; k < stations.count; ++k) {
        double M = 0.0, V = 0.0;
        int hint = stations.member[k];
        units.AddPointLoadAtStation(k, stations.x[k], P, M, V, hint);
        env.atStation[kEnvMaxMoment][k] += std::max(M, 0.0);
        env.atStation[kEnvShearAtMaxMoment][k] += M > 0.0 ? V : 0.0;
    }
    for (int n = 1; n <= units.Nodes(); ++n) {
        std::fill(r.begin(), r.end(), 0.0);
        units.AddNodalForce(n, -P, r.data());
        for (int q = 0; q < points; ++q) {
            const double M = r[lay.Moment(q)];
            const double V = r[lay.Shear(q)];
            if (M > 0.0) {
                if (M > maxM[q]) {
                    maxM[q] = M;
                    shearAtMax[q] = V;
                }
            } else if (M < minM[q]) {
                minM[q] = M;
                shearAtMin[q] = V;
            }
            maxD[q] = std::max(maxD[q], r[lay.Deflection(q)]);
            minD[q] = std::min(minD[q], r[lay.Deflection(q)]);
            maxR[q] = std::max(maxR[q], r[lay.Rotation(q)]);
            minR[q] = std::min(minR[q], r[lay.Rotation(q)]);
            single[static_cast<size_t>(n) * points + q] = M;
        }
    }

    // Two loads on nodes n, n' of different spans (the span of node n is (n - 1) div 10 + 1, the
    // last node not included) give the sum of their single moments; the smallest such sum is the
    // sum of the two smallest per-span minima.
    if (secondLoad && lay.spans >= 2) {
        std::vector<double> spanMin(lay.spans + 1);
        for (int q = 0; q < points; ++q) {
            std::fill(spanMin.begin(), spanMin.end(), std::numeric_limits<double>::infinity());
            for (int n = 1; n < units.Nodes(); ++n) {
                const int s = (n - 1) / kFrameMembersPerSpan + 1;
                spanMin[s] = std::min(spanMin[s], single[static_cast<size_t>(n) * points + q]);
            }
            std::sort(spanMin.begin() + 1, spanMin.end());
            const double pair = spanMin[1] + spanMin[2];
            if (pair < minM[q]) minM[q] = pair;
        }
    }

    auto& T = env.table;
    for (int q = 0; q < points; ++q) {
        T[kEnvMaxMoment][q] += maxM[q];
        T[kEnvMinMoment][q] += minM[q];
        T[kEnvShearAtMaxMoment][q] += shearAtMax[q];
        T[kEnvShearAtMinMoment][q] += shearAtMin[q];
        T[kEnvMaxDeflection][q] += maxD[q];
        T[kEnvMinDeflection][q] += minD[q];
        T[kEnvMaxRotation][q] += maxR[q];
        T[kEnvMinRotation][q] += minR[q];
    }
}

/// Lane load, third part: the concentrated lane load for shear `P` (kip) just right of the start
/// and just left of the end of every member, the shear extremes (with the moment there) and the
/// reaction extremes added to the case. Both positions lie on the member: one 0.001 ft left of
/// its start node would stand off the bridge on the first member, on a cantilever that is not
/// there, and give the end support more than the whole load.
void AddLaneShearLoad(const UnitSolutions& units, const ResultLayout& lay, double P,
                      CaseEnvelope& env, std::vector<double>& r) {
    const int points = lay.points;
    std::vector<double> maxV(points, 0.0), minV(points, 0.0), momentAtMax(points, 0.0),
        momentAtMin(points, 0.0), maxR(lay.supports + 1, 0.0), minR(lay.supports + 1, 0.0);
    const int count = lay.forces;
    // At each station point the load just right and just left of the point, where it gives its
    // largest and least shear.
    const StationPoints& stations = units.Stations();
    for (int k = 0; k < stations.count; ++k) {
        double most = 0.0, momentAtMost = 0.0, least = 0.0, momentAtLeast = 0.0;
        for (double offset : {kNodeOffset, -kNodeOffset}) {
            double M = 0.0, V = 0.0;
            int hint = stations.member[k];
            units.AddPointLoadAtStation(k, stations.x[k] + offset, P, M, V, hint);
            if (V > most) {
                most = V;
                momentAtMost = M;
            }
            if (V < least) {
                least = V;
                momentAtLeast = M;
            }
        }
        auto& A = env.atStation;
        A[kEnvMaxShear][k] += most;
        A[kEnvMomentAtMaxShear][k] += momentAtMost;
        A[kEnvMinShear][k] += least;
        A[kEnvMomentAtMinShear][k] += momentAtLeast;
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (int c = 1; c <= units.Members(); ++c) {
            const double L = units.MemberLength(c);                      // ft
            const double a = pass == 0 ? kNodeOffset : L - kNodeOffset;  // ft
            std::fill(r.begin(), r.begin() + count, 0.0);
            units.AddMemberLoad(c, ConcentratedLoadFixedEndActions(-P, a, L), r.data(), count);
            for (int q = 0; q < points; ++q) {
                const double V = r[lay.Shear(q)];
                const double M = r[lay.Moment(q)];
                if (V > maxV[q]) {
                    maxV[q] = V;
                    momentAtMax[q] = M;
                }
                if (V < minV[q]) {
                    minV[q] = V;
                    momentAtMin[q] = M;
                }
            }
            for (int k = 1; k <= lay.supports; ++k) {
                maxR[k] = std::max(maxR[k], r[lay.Reaction(k)]);
                minR[k] = std::min(minR[k], r[lay.Reaction(k)]);
            }
        }
    }
    auto& T = env.table;
    for (int q = 0; q < points; ++q) {
        T[kEnvMaxShear][q] += maxV[q];
        T[kEnvMomentAtMaxShear][q] += momentAtMax[q];
        T[kEnvMinShear][q] += minV[q];
        T[kEnvMomentAtMinShear][q] += momentAtMin[q];
    }
    for (int k = 1; k <= lay.supports; ++k) {
        env.reactionMax[k] += maxR[k];
        env.reactionMin[k] += minR[k];
    }
}

void StoreCase(CKordelDoc& d, const ResultLayout& lay, const UnitSolutions& units,
               const CaseEnvelope& env, MovingLoadCase loadCase) {
    // At a station point: the straight line between the tenth points around it bounds every
    // placement with no load on the point's member (its moment is linear there, its shear the
    // same on the whole member); the loads placed on the point itself give those that load the
    // member where the point's influence lines peak. The point takes the more extreme of the two
    // for the largest moment and the shears (each with its concurrent value); the least moment
    // the line alone, which is never on its unsafe side: a downward load on the member adds a
    // sagging moment to each placement's line.
    const StationPoints& stations = units.Stations();
    for (int j = 0; j < kEnvelopedStations; ++j) {
        const int k = stations.pointOf[j];
        if (k < 0) continue;
        const int q = stations.point[k];  // the tenth point that starts the member; q + 1 ends it
        const double t = stations.delta[k] / units.MemberLength(stations.member[k]);
        auto line = [&](int table) {
            const std::vector<double>& v = env.table[table];
            return v[q] + t * (v[q + 1] - v[q]);
        };
        auto& A = d.m_aMovingLoadAtStation;
        auto take = [&](int table, int concurrent, bool largest) {
            const double own = env.atStation[table][k];
            const double between = line(table);
            const bool placed = largest ? own > between : own < between;
            A[table][j][loadCase] = placed ? own : between;
            A[concurrent][j][loadCase] = placed ? env.atStation[concurrent][k] : line(concurrent);
        };
        take(kEnvMaxMoment, kEnvShearAtMaxMoment, true);
        take(kEnvMaxShear, kEnvMomentAtMaxShear, true);
        take(kEnvMinShear, kEnvMomentAtMinShear, false);
        A[kEnvMinMoment][j][loadCase] = line(kEnvMinMoment);
        A[kEnvShearAtMinMoment][j][loadCase] = line(kEnvShearAtMinMoment);
    }
    for (int table = 0; table < kMovingLoadTables; ++table) {
        for (int p = 1; p <= lay.spans; ++p) {
            for (int t = 0; t < kSpanTenthPoints; ++t) {
                d.m_aMovingLoadEnvelope[table][p][t][loadCase][kMovingLoadValue] =
                    env.table[table][PointIndex(p, t)];
            }
        }
    }
    for (int k = 1; k <= lay.supports; ++k) {
        d.m_aFrameSupportEnvelope[k][kReactionBoundMax][loadCase] = env.reactionMax[k];
        d.m_aFrameSupportEnvelope[k][kReactionBoundMin][loadCase] = env.reactionMin[k];
    }
}

}  // namespace continuous_beam

}  // namespace kordel
