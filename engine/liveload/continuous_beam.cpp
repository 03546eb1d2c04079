// The continuous-beam model: the chain of spans as a plane frame with a node at every tenth point
// of every span, a uniform load on every span, and the moving loads of one vehicle enveloped at
// the tenth points and at the special stations of the girder between them.
//
// The moving loads are superposed from unit solutions. A load on a member acts on the frame
// through the equivalent nodal loads at the member's two nodes plus its fixed-end actions on that
// member alone, so every tenth-point result of a placement is a weighted sum of the results for a
// unit force or moment at each free node direction (one frame solution each), plus the fixed-end
// actions of the loaded members. The sums equal a frame solution per placement to round-off and
// cost a small fraction of one. The placements of the moving loads and their envelopes are in
// continuous_envelopes.cpp.
#include "engine/liveload/continuous_beam.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "document/kordel_doc.h"
#include "engine/liveload/aashto_live_load.h"
#include "engine/liveload/continuous_beam_internal.h"
#include "engine/liveload/frame_math.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

// ---- Axle trains --------------------------------------------------------------------------------

AxleTrain VehicleAxleTrain(const LiveLoadVehicle& vehicle, bool reversed) {
    AxleTrain train;
    train.count = std::clamp(vehicle.m_nAxleCount, 0, kMaxVehicleAxles);
    const int n = train.count;
    for (int i = 0; i < n; ++i) {
        const int axle = reversed ? n - 1 - i : i;
        train.weight[i] = vehicle.m_aAxles[axle].m_dWeight;
    }
    // Gap i joins axles i and i + 1 of the train; reversed, those are axles n - 2 - i and
    // n - 1 - i of the vehicle, whose gap is stored with the first of them.
    for (int i = 0; i + 1 < n; ++i) {
        const VehicleAxle& row = vehicle.m_aAxles[reversed ? n - 2 - i : i];
        train.gap[i] = row.m_dMinSpacing;
        train.step[i] = (row.m_dMaxSpacing - row.m_dMinSpacing) / (kVehicleSpacingSteps - 1);
    }
    return train;
}

AxleTrain FixedAxleTrain(std::initializer_list<double> weights, std::initializer_list<double> gaps,
                         std::initializer_list<double> steps) {
    AxleTrain train;
    for (double w : weights) {
        if (train.count < kMaxVehicleAxles) train.weight[train.count++] = w;
    }
    int i = 0;
    for (double g : gaps) {
        if (i < kMaxVehicleAxles) train.gap[i++] = g;
    }
    i = 0;
    for (double s : steps) {
        if (i < kMaxVehicleAxles) train.step[i++] = s;
    }
    return train;
}

namespace continuous_beam {

namespace {

// ---- Model constants ----------------------------------------------------------------------------

/// The section of every member: section case 2 (girder, haunch, deck and overlay) at mid-span.
constexpr int kMidspanStation = 50;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kInches4PerFoot4 = 20736.0;  // 12^4
constexpr double kKsfPerKsi = 144.0;

/// Offsets of an axle train from the node its axle is placed on: right of it, then left of it.
/// A load exactly on a node stands on the member that starts there and counts into the shear
/// left of the node as well as right of it, so a train on the nodes never shows the shear just
/// right of an axle; every train that is enveloped for shear takes both offsets.
constexpr double kBesideNode[] = {kNodeOffset, -kNodeOffset};
/// The lowboy, for negative moment only, stands on the nodes themselves.
constexpr double kOnNode[] = {0.0};

// ---- Code trains --------------------------------------------------------------------------------

/// Two design trucks for negative moment, before the factor: each 8, 32 and 32 kip at 14 ft, both
/// heading the same way, the lead axle of the one behind at least 50 ft behind the rear axle of
/// the one ahead.
AxleTrain DesignTruckForTwoTrucks(double factor) {
    return FixedAxleTrain({8.0 * factor, 32.0 * factor, 32.0 * factor}, {14.0, 14.0});
}
/// The headways run up to the longest span, and at least to this: the trucks load the negative
/// moment near a pier from the spans next to it, and a headway longer than the spans only moves a
/// truck on to where it lifts that moment or does next to nothing.
constexpr double kTwoTruckMostHeadwayAtLeast = 100.0;  // ft

/// Fatigue truck: one design truck with 30 ft between the 32-kip axles.
AxleTrain FatigueTruck() {
    return FixedAxleTrain({kFatigueTruckAxles[0], kFatigueTruckAxles[1], kFatigueTruckAxles[2]},
                          {kFatigueTruckGaps[0], kFatigueTruckGaps[1]});
}

/// Lowboy for negative moment: four 25-kip axles at 4 ft, g and 4 ft, g = 26 to 40 ft in five
/// steps of 3.5 ft. Caltrans Amendments to AASHTO LRFD, CA 3.6.1.3.1
constexpr int kLowboySpacingSteps = 5;
AxleTrain Lowboy() {
    return FixedAxleTrain({25.0, 25.0, 25.0, 25.0}, {4.0, 26.0, 4.0}, {0.0, 3.5, 0.0});
}

/// Name of the LRFD design vehicle that takes the two-truck load for negative moment.
constexpr const char* kTwoTruckVehicleName = "HL-93";

constexpr const char* kResultsZeroed = " The continuous-beam results are set to 0.";

/// Moment of inertia (ft4) and modulus (ksf) of every member: the composite section at mid-span.
double ModelInertia(const CKordelDoc& d) {
    return d.m_adInertiaAtStation[kMidspanStation][kSectionCaseOverlay] / kInches4PerFoot4;
}
double ModelModulus(const CKordelDoc& d) {
    return d.m_dBeamEc * kKsfPerKsi;
}

// ---- Results of one solution --------------------------------------------------------------------

/// The tenth-point results of the frame solution held in `d`: moment and shear from the start
/// forces of the member that starts at the tenth point, at tenth point 10 from the end forces of
/// the span's last member; deflection and rotation of the node; vertical reactions.
void ReadSolution(const CKordelDoc& d, const ResultLayout& lay, double* r) {
    for (int p = 1; p <= lay.spans; ++p) {
        const int last = kFrameMembersPerSpan * p;  // last member of span p
        for (int t = 0; t < kSpanTenthPoints; ++t) {
            const int q = PointIndex(p, t);
            const int node = kFrameMembersPerSpan * (p - 1) + t + 1;  // member `node` starts here
            if (t < kFrameMembersPerSpan) {
                r[lay.Moment(q)] = d.m_aFrameEndMoment[node][kAtStart];
                r[lay.Shear(q)] = d.m_aFrameEndShear[node][kAtStart];
            } else {
                r[lay.Moment(q)] = -d.m_aFrameEndMoment[last][kAtEnd];
                r[lay.Shear(q)] = -d.m_aFrameEndShear[last][kAtEnd];
            }
            r[lay.Deflection(q)] = d.m_aFrameDisplacement[node][kFrameDirY];
            r[lay.Rotation(q)] = d.m_aFrameDisplacement[node][kFrameDirRotation];
        }
    }
    for (int k = 1; k <= lay.supports; ++k) r[lay.Reaction(k)] = d.m_aFrameReaction[k][kReactionY];
}

// ---- The frame model ----------------------------------------------------------------------------

/// Why the design's chain of spans cannot be modelled, or empty when it can.
std::string ModelProblem(const CKordelDoc& d) {
    if (d.m_nSpans < 1 || d.m_nSpans > kMaxSpans) {
        return Format("The continuous-beam model takes 1 to %d spans; the design has %d.%s",
                      kMaxSpans, d.m_nSpans, kResultsZeroed);
    }
    for (int p = 1; p <= d.m_nSpans; ++p) {
        const double L = d.m_adSpanLength[p];  // ft
        if (!std::isfinite(L) || L <= 0.0) {
            return Format(
                "Span %d has a length of %g ft; the continuous-beam model needs a "
                "positive length for every span.%s",
                p, L, kResultsZeroed);
        }
    }
    const double A = d.m_adAreaAtStation[kMidspanStation][kSectionCaseOverlay];     // in2
    const double I = d.m_adInertiaAtStation[kMidspanStation][kSectionCaseOverlay];  // in4
    const double Ec = d.m_dBeamEc;                                                  // ksi
    auto positive = [](double v) { return std::isfinite(v) && v > 0.0; };
    if (!positive(A) || !positive(I) || !positive(Ec)) {
        return Format(
            "The continuous-beam model needs a positive area and moment of inertia of "
            "the composite section at mid-span and a positive girder modulus (A = %g "
            "in2, I = %g in4, Ec = %g ksi).%s",
            A, I, Ec, kResultsZeroed);
    }
    return {};
}

/// Why the moving loads of `v` cannot be analysed, or empty when they can.
std::string VehicleProblem(const LiveLoadVehicle& v) {
    if (v.m_nAxleCount < 0 || v.m_nAxleCount > kMaxVehicleAxles) {
        return Format("The vehicle \"%s\" has %d axles; a vehicle has 0 to %d.%s",
                      v.m_strName.c_str(), v.m_nAxleCount, kMaxVehicleAxles, kResultsZeroed);
    }
    bool finite = std::isfinite(v.m_dLaneLoad) && std::isfinite(v.m_dLaneMomentLoad) &&
                  std::isfinite(v.m_dLaneShearLoad);
    for (int i = 0; i < v.m_nAxleCount; ++i) {
        const VehicleAxle& a = v.m_aAxles[i];
        finite = finite && std::isfinite(a.m_dWeight) && std::isfinite(a.m_dMinSpacing) &&
                 std::isfinite(a.m_dMaxSpacing);
    }
    if (v.m_bIncludeTandem != 0) {
        finite = finite && std::isfinite(v.m_dTandemAxle1) && std::isfinite(v.m_dTandemAxle2) &&
                 std::isfinite(v.m_dTandemSpacing);
    }
    if (!finite) {
        return Format("The vehicle \"%s\" has a load or an axle spacing that is not a number.%s",
                      v.m_strName.c_str(), kResultsZeroed);
    }
    return {};
}

/// The frame of the chain of spans: nodes at the tenth points of every span, members between
/// them with the mid-span composite section, a pin under the first node and rollers under the
/// last node of every span. No loads.
void BuildFrameModel(CKordelDoc& d) {
    const int spans = d.m_nSpans;
    d.m_nFrameNodes = kFrameMembersPerSpan * spans + 1;
    d.m_nFrameMembers = kFrameMembersPerSpan * spans;
    d.m_nFrameSupports = spans + 1;
    d.m_nFramePointLoads = 0;
    d.m_nFrameMemberLoads = 0;

    double start = 0.0;  // ft, left end of span p
    for (int p = 1; p <= spans; ++p) {
        const double L = d.m_adSpanLength[p];  // ft
        for (int j = 1; j <= kFrameMembersPerSpan; ++j) {
            const int n = kFrameMembersPerSpan * (p - 1) + j;
            d.m_aFrameNode[n][kNodeX] = start + (j - 1) * L / kFrameMembersPerSpan;
            d.m_aFrameNode[n][kNodeY] = 0.0;
        }
        start += L;
    }
    d.m_aFrameNode[d.m_nFrameNodes][kNodeX] = start;
    d.m_aFrameNode[d.m_nFrameNodes][kNodeY] = 0.0;

    const double A = d.m_adAreaAtStation[kMidspanStation][kSectionCaseOverlay] /
                     kSquareInchesPerSquareFoot;  // ft2
    const double I = ModelInertia(d);             // ft4
    const double E = ModelModulus(d);             // ksf
    for (int c = 1; c <= d.m_nFrameMembers; ++c) {
        double* m = d.m_aFrameMember[c];
        m[kMemberStartNode] = c;
        m[kMemberEndNode] = c + 1;
        m[kMemberArea] = A;
        m[kMemberInertia] = I;
        m[kMemberRelease] = kReleaseNone;
        m[kMemberModulus] = E;
    }
    for (int k = 1; k <= d.m_nFrameSupports; ++k) {
        d.m_aFrameSupport[k][kSupportNode] = kFrameMembersPerSpan * (k - 1) + 1;
        d.m_aFrameSupport[k][kSupportRestraint] = k == 1 ? kRestraintXY : kRestraintY;
    }
}

/// The overhangs of the girders past the chain's first and last supports, `a` and `b` ft long
/// under `w` klf: each a nodal load on its support, its weight w a (downward, which only the
/// support's reaction shows) and the moment of that weight about the support, w a^2 / 2,
/// counter-clockwise at the left end and clockwise at the right end, which puts -w a^2 / 2 on
/// the span there. Statics of a cantilever, e.g. Hibbeler, Structural Analysis, ch. 4.
void AddEndOverhangs(CKordelDoc& d, double w, double a, double b) {
    const auto add = [&d](int node, int direction, double value) {
        if (value == 0.0 || d.m_nFramePointLoads >= kMaxFramePointLoads) return;
        double* load = d.m_aFramePointLoad[++d.m_nFramePointLoads];
        load[kPointLoadNode] = node;
        load[kPointLoadDirection] = direction;
        load[kPointLoadValue] = value;
    };
    if (a > 0.0) {
        add(1, kFrameDirY, -w * a);
        add(1, kFrameDirRotation, w * a * a / 2.0);
    }
    if (b > 0.0) {
        add(d.m_nFrameNodes, kFrameDirY, -w * b);
        add(d.m_nFrameNodes, kFrameDirRotation, -w * b * b / 2.0);
    }
}

/// No model and no results: what the callers find when the beam cannot be analysed.
void ClearFrameModel(CKordelDoc& d) {
    d.m_nFrameNodes = d.m_nFrameMembers = d.m_nFrameSupports = 0;
    d.m_nFramePointLoads = d.m_nFrameMemberLoads = 0;
    ClearFrameSolution(d);
    d.m_bFrameSolveFailed = true;
}

/// The stations of the current span of a continuous girder where its checks read the live load
/// (the hundredth points and the special stations in service: bearing faces, transfer points,
/// critical sections and drape points) that lie strictly between two tenth points of the model
/// whose nodes stand at `nodeX` (ft, [node]): each station at X ft in the span as the tenth-point
/// rule places it (SpanTableAtStation), X between 0 and the span's length, on its member, in
/// increasing X. The handling supports and the fixed stations keep the live load read between
/// the tenth points. A simple span takes its live loads from its own stage, which places them at
/// every station: it has none.
StationPoints StationPointsOf(const CKordelDoc& d, const std::vector<double>& nodeX) {
    StationPoints sp;
    std::fill(std::begin(sp.pointOf), std::end(sp.pointOf), -1);
    const int s = d.CurrentSpanSlot();
    if (d.m_bContinuous == 0 || s == 0) return sp;
    const double L = d.m_adSpanLength[s];                                      // ft
    const double offset = d.m_adGirderOffsetLeft[s] + d.m_adPadOffsetLeft[s];  // ft
    const int first = kFrameMembersPerSpan * (s - 1) + 1;  // first member and node of span s
    sp.span = s;
    sp.firstMember = first;
    sp.xA = nodeX[first];
    sp.xB = nodeX[first + kFrameMembersPerSpan];
    sp.L = sp.xB - sp.xA;
    sp.inverseL = 1.0 / sp.L;
    std::pair<double, int> on[kEnvelopedStations];  // ft along the chain, station
    int n = 0;
    for (int i = 0; i < kEnvelopedStations; ++i) {
        const double X = d.m_adStationX[i] + offset;  // ft
        if (!(X > 0.0 && X < L) || d.StationPastEndBearing(i)) continue;
        on[n++] = {nodeX[first] + X, i};
    }
    std::sort(on, on + n);
    int c = first;
    for (int m = 0; m < n; ++m) {
        const auto [x, i] = on[m];
        while (c < first + kFrameMembersPerSpan - 1 && nodeX[c + 1] <= x) ++c;
        if (!PositionBeyond(x, nodeX[c]) || !PositionBefore(x, nodeX[c + 1])) continue;
        if (sp.count == 0 || PositionBeyond(x, sp.x[sp.count - 1])) {
            const int k = sp.count++;
            sp.x[k] = x;
            sp.xi[k] = (x - sp.xA) / sp.L;
            sp.delta[k] = x - nodeX[c];
            sp.member[k] = c;
            sp.point[k] = PointIndex(s, c - first);
        }
        sp.pointOf[i] = sp.count - 1;
    }
    return sp;
}

}  // namespace

// ---- Unit solutions -----------------------------------------------------------------------------

bool FactoredStiffness::Factor(CKordelDoc& d) {
    d.m_bFrameSolveFailed = false;
    d.NumberFrameEquations();
    if (!d.m_bFrameSolveFailed) d.AssembleFrameStiffness();
    if (d.m_bFrameSolveFailed) return false;
    m_n = d.m_nFrameEquations;
    m_w = d.m_nFrameBandWidth;
    const double* assembled = &d.m_adStiffness[0][0];
    m_K.assign(assembled, assembled + static_cast<size_t>(m_n + 1) * kStiffnessRowStride);
    m_pivot.assign(m_n + 1, 0.0);
    return FactorBandedEquations(Rows(), m_pivot.data(), m_n, m_w);
}

bool FactoredStiffness::Solve(CKordelDoc& d) {
    d.m_bFrameSolveFailed = false;
    // The stiffness assembly clears the load vector before the loads are assembled.
    std::fill(d.m_adFrameLoadVector, d.m_adFrameLoadVector + m_n + 1, 0.0);
    d.AssembleFrameLoads();
    if (d.m_bFrameSolveFailed) return false;
    SolveFactoredBandedEquations(Rows(), m_pivot.data(), d.m_adFrameLoadVector, m_n, m_w);
    d.StoreFrameDisplacements();
    if (!d.m_bFrameSolveFailed) d.ComputeMemberEndForces();
    return !d.m_bFrameSolveFailed;
}

bool UnitSolutions::Build(CKordelDoc& d, const ResultLayout& lay) {
    m_lay = lay;
    m_nodes = d.m_nFrameNodes;
    m_members = d.m_nFrameMembers;
    m_x.assign(m_nodes + 1, 0.0);
    for (int n = 1; n <= m_nodes; ++n) m_x[n] = d.m_aFrameNode[n][kNodeX];
    m_supportAt.assign(m_nodes + 1, 0);
    for (int k = 1; k <= d.m_nFrameSupports; ++k)
        m_supportAt[static_cast<int>(d.m_aFrameSupport[k][kSupportNode])] = k;

    // Row 0 is all zero and stands for a restrained direction.
    m_forceRow.assign(m_nodes + 1, 0);
    m_momentRow.assign(m_nodes + 1, 0);
    int rows = 1;
    for (int n = 1; n <= m_nodes; ++n) {
        if (m_supportAt[n] == 0) m_forceRow[n] = rows++;
        m_momentRow[n] = rows++;
    }
    m_rows.assign(static_cast<size_t>(rows) * lay.size, 0.0);

    d.m_nFrameMemberLoads = 0;
    d.m_nFramePointLoads = 1;
    double* load = d.m_aFramePointLoad[1];
    // Every unit load but the last is solved with the stiffness reduced once; the last one
    // with SolveFrame itself, which leaves the frame tables as a solution of it alone.
    FactoredStiffness& stiffness = m_stiffness;
    const bool factored = stiffness.Factor(d);
    for (int n = 1; n <= m_nodes; ++n) {
        for (int direction : {kFrameDirY, kFrameDirRotation}) {
            const int row = direction == kFrameDirY ? m_forceRow[n] : m_momentRow[n];
            if (row == 0) continue;
            load[kPointLoadNode] = n;
            load[kPointLoadDirection] = direction;
            load[kPointLoadValue] = 1.0;
            if (!factored || row == rows - 1 || !stiffness.Solve(d)) d.SolveFrame();
            if (d.m_bFrameSolveFailed) return false;
            ReadSolution(d, lay, Row(row));
        }
    }
    m_length.assign(m_members + 1, 0.0);
    m_inverseLength.assign(m_members + 1, 0.0);
    for (int c = 1; c <= m_members; ++c) {
        m_length[c] = d.m_aFrameMember[c][kMemberLength];
        m_inverseLength[c] = 1.0 / m_length[c];
    }
    m_stations = StationPointsOf(d, m_x);
    for (int i = 0; i < kEnvelopedStations; ++i)
        d.m_anStationEnveloped[i] = m_stations.pointOf[i] >= 0 ? 1 : 0;
    BuildSupportInfluence();
    return true;
}

void UnitSolutions::BuildSupportInfluence() {
    m_supportInfluence.assign(static_cast<size_t>(8) * (m_members + 1), 0.0);
    m_supportIntegral.assign(static_cast<size_t>(2) * (m_members + 1), 0.0);
    if (m_stations.count == 0) return;
    const int s = m_stations.span;
    const int first = m_stations.firstMember;
    const int last = first + kFrameMembersPerSpan - 1;
    const int atSupport[2] = {m_lay.Moment(PointIndex(s, 0)),
                              m_lay.Moment(PointIndex(s, kSpanTenthPoints - 1))};
    for (int c = 1; c <= m_members; ++c) {
        const double l = m_length[c];  // ft
        for (int side = 0; side < 2; ++side) {
            // A unit downward load a = s l from the start acts on the frame through the
            // equivalent nodal loads, minus its fixed-end actions (ConcentratedLoadFixedEndActions
            // of -1): Vs = 1 - 3 s^2 + 2 s^3, Ms = l (s - 2 s^2 + s^3), Ve = 3 s^2 - 2 s^3,
            // Me = l (s^3 - s^2), each on the unit solution of its node direction; and on the
            // member itself by its own end moments, -Ms at its start and Me at its end.
            const int q = atSupport[side];
            const double F0 = Row(m_forceRow[c])[q];
            const double M0 = Row(m_momentRow[c])[q];
            const double F1 = Row(m_forceRow[c + 1])[q];
            const double M1 = Row(m_momentRow[c + 1])[q];
            double* p = &m_supportInfluence[static_cast<size_t>(8) * c + 4 * side];
            p[0] = -F0;
            p[1] = -l * M0;
            p[2] = 3.0 * F0 + 2.0 * l * M0 - 3.0 * F1 + l * M1;
            p[3] = -2.0 * F0 - l * M0 + 2.0 * F1 - l * M1;
            if (side == 0 && c == first) {  // the moment at the start of the span's first member
                p[1] -= l;
                p[2] += 2.0 * l;
                p[3] -= l;
            }
            if (side == 1 && c == last) {  // the moment at the end of its last member
                p[2] -= l;
                p[3] += l;
            }
            m_supportIntegral[static_cast<size_t>(2) * c + side] =
                l * (p[0] + p[1] / 2.0 + p[2] / 3.0 + p[3] / 4.0);
        }
    }
}

namespace {

/// What the moving-load analysis keeps from one analysis to the next. The unit solutions, their
/// reduced stiffness and the two-truck tables run to tens of kilobytes each: allocated and freed
/// on every analysis, the allocator hands such blocks back to the system and the next analysis
/// faults them in afresh, which on a design loop's thousands of analyses costs more than the
/// arithmetic. Each analysis sizes and fills what it reads, so nothing of the last one shows.
struct MovingLoadStorage {
    UnitSolutions units;
    std::vector<double> r;  ///< one placement's results [ResultLayout index]
    TwoTruckTables twoTrucks;
    AxleOffsetLoads axleLoads;
};

}  // namespace

}  // namespace continuous_beam

// ---- The analysis -------------------------------------------------------------------------------

using namespace continuous_beam;

double ContinuousBeamStiffness(const CKordelDoc& d) {
    return ModelModulus(d) * ModelInertia(d);
}

void CKordelDoc::AnalyzeContinuousBeam(int kind, double w, double overhangLeft,
                                       double overhangRight) {
    if (kind == kBeamStaticLoad) {
        std::string problem = ModelProblem(*this);
        if (problem.empty() && !std::isfinite(w)) {
            problem = std::string("The uniform load on the continuous beam is not a number.") +
                      kResultsZeroed;
        }
        if (problem.empty() && !(std::isfinite(overhangLeft) && std::isfinite(overhangRight))) {
            problem = std::string("A girder's overhang past an end of the chain is not a number.") +
                      kResultsZeroed;
        }
        if (!problem.empty()) {
            platform::ShowMessage(problem);
            ClearFrameModel(*this);
            return;
        }
        BuildFrameModel(*this);
        m_nFrameMemberLoads = m_nFrameMembers;
        for (int c = 1; c <= m_nFrameMembers; ++c) {
            double* load = m_aFrameMemberLoad[c];
            load[kMemberLoadStartNode] = c;
            load[kMemberLoadEndNode] = c + 1;
            load[kMemberLoadType] = kMemberLoadUniform;
            load[kMemberLoadValue] = -w;  // klf, local y is up
            load[kMemberLoadDistance] = 0.0;
        }
        AddEndOverhangs(*this, w, overhangLeft, overhangRight);
        SolveFrame();
        if (m_bFrameSolveFailed) {
            platform::ShowMessage(std::string("The continuous-beam model could not be solved.") +
                                  kResultsZeroed);
        }
        return;
    }

    // Only the span slots an analysis wrote can hold values; the rest read 0.
    const std::size_t slots = static_cast<std::size_t>(UsedSpanSlots()) + 1;
    for (MovingLoadEnvelope& table : m_aMovingLoadEnvelope)
        std::memset(table, 0, sizeof table[0] * slots);
    std::memset(m_aFrameSupportEnvelope, 0, sizeof m_aFrameSupportEnvelope);
    std::memset(m_aMovingLoadAtStation, 0, sizeof m_aMovingLoadAtStation);
    std::fill(std::begin(m_anStationEnveloped), std::end(m_anStationEnveloped), 0);
    m_nProgressStep = 2;
    ShowProgress();

    const LiveLoadVehicle& vehicle = m_recCurrentVehicle;
    std::string problem = ModelProblem(*this);
    if (problem.empty()) problem = VehicleProblem(vehicle);
    if (!problem.empty()) {
        platform::ShowMessage(problem);
        ClearFrameModel(*this);
        return;
    }
    BuildFrameModel(*this);
    const ResultLayout lay(m_nSpans);
    thread_local MovingLoadStorage storage;
    UnitSolutions& units = storage.units;
    if (!units.Build(*this, lay)) {
        platform::ShowMessage(std::string("The continuous-beam model could not be solved.") +
                              kResultsZeroed);
        ClearFrameModel(*this);
        return;
    }
    std::vector<double>& r = storage.r;
    r.assign(static_cast<size_t>(lay.size), 0.0);
    AxleOffsetLoads& axleLoads = storage.axleLoads;
    axleLoads.Clear();
    double Lmax = 0.0;  // ft
    for (int p = 1; p <= m_nSpans; ++p) Lmax = std::max(Lmax, m_adSpanLength[p]);
    const bool lrfd = DesignCode().IsLrfd();

    // Lane load: the uniform load, the concentrated load for moment and the one for shear.
    // AASHTO LRFD 6th ed. Art. 3.6.1.2.4; AASHTO Standard Specifications 17th ed. Art. 3.7.1
    {
        CaseEnvelope lane(lay);
        if (vehicle.m_dLaneLoad != 0.0)
            AddUniformLaneLoad(units, lay, vehicle.m_dLaneLoad, lane, r);
        if (vehicle.m_dLaneMomentLoad != 0.0)
            AddLaneMomentLoad(units, lay, vehicle.m_dLaneMomentLoad, !lrfd, lane, r);
        if (vehicle.m_dLaneShearLoad != 0.0)
            AddLaneShearLoad(units, lay, vehicle.m_dLaneShearLoad, lane, r);
        StoreCase(*this, lay, units, lane, kMovingLane);
    }
    m_nProgressStep = 3;
    ShowProgress();

    // The vehicle's axles, both ways round, at the minimum, middle and maximum spacings.
    // AASHTO LRFD 6th ed. Art. 3.6.1.2.2; AASHTO Standard Specifications 17th ed. Art. 3.7.4
    if (vehicle.m_nAxleCount != 0) {
        CaseEnvelope truck(lay);
        for (bool reversed : {false, true}) {
            PlaceTrain(units, lay, VehicleAxleTrain(vehicle, reversed), kVehicleSpacingSteps,
                       kBesideNode, {}, truck, r, axleLoads);
        }
        StoreCase(*this, lay, units, truck, kMovingTruck);
    }
    m_nProgressStep = 4;
    ShowProgress();

    // Two design trucks for negative moment, on a continuous chain under LRFD, heading either way
    // as the one truck does.
    if (lrfd && vehicle.m_strName == kTwoTruckVehicleName && m_bContinuous == 1) {
        const double f = TwoTruckFactor(m_bIncreasedDoubleTruck == 1, Lmax);
        CaseEnvelope two(lay);
        PlaceTwoTrucks(units, lay, DesignTruckForTwoTrucks(f),
                       {kTwoTruckLeastHeadway, std::max(Lmax, kTwoTruckMostHeadwayAtLeast)}, two, r,
                       storage.twoTrucks);
        StoreCase(*this, lay, units, two, kMovingTwoTrucks);
    }
    m_nProgressStep = 4;
    ShowProgress();

    if (lrfd && m_bFatigueTruckPending == 1) {
        CaseEnvelope fatigue(lay);
        PlaceTrain(units, lay, FatigueTruck(), 1, kBesideNode, {.interiorSupportsOnly = true},
                   fatigue, r, axleLoads);
        StoreCase(*this, lay, units, fatigue, kMovingFatigue);
    }
    m_nProgressStep = 5;
    ShowProgress();

    // AASHTO LRFD 6th ed. Art. 3.6.1.2.3
    if (vehicle.m_bIncludeTandem != 0) {
        CaseEnvelope tandem(lay);
        PlaceTrain(units, lay,
                   FixedAxleTrain({vehicle.m_dTandemAxle1, vehicle.m_dTandemAxle2},
                                  {vehicle.m_dTandemSpacing}),
                   1, kBesideNode, {}, tandem, r, axleLoads);
        StoreCase(*this, lay, units, tandem, kMovingTandem);

        if (m_bCheckLowboy != 0) {
            m_nProgressStep = 4;
            ShowProgress();
            CaseEnvelope lowboy(lay);
            PlaceTrain(units, lay, Lowboy(), kLowboySpacingSteps, kOnNode,
                       {.negativeMomentOnly = true, .interiorSupportsOnly = true}, lowboy, r,
                       axleLoads);
            StoreCase(*this, lay, units, lowboy, kMovingLowboy);
        }
    }
}

}  // namespace kordel
