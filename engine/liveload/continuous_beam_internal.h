// What the continuous-beam solver (continuous_beam.cpp) and its moving-load envelopes
// (continuous_envelopes.cpp) share: where the tenth-point results of one solution sit, the unit
// solutions of the frame and the superposition of loads on them, and the envelope of one load
// case with the placements that fill it. Included by those two files only.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "document/results_continuity.h"
#include "engine/liveload/continuous_beam.h"
#include "engine/liveload/frame_math.h"

namespace kordel {

class CKordelDoc;

namespace continuous_beam {

/// Distance of an axle from the node it is placed on, and of the concentrated lane load for shear
/// from the node it stands next to: each node is passed on both sides.
constexpr double kNodeOffset = 0.001;  // ft

// ---- Layout of one solution's tenth-point results -----------------------------------------------

/// Where the tenth-point results of one solution sit in a result vector. Tenth point t of span p
/// is point q = 11 (p - 1) + t. The shear is the one just right of the tenth point (tenth point
/// 10: just left of it). Every moving load stands on a member, none on a node, so node
/// equilibrium makes the shears on both sides of a node the same number; the placements pass each
/// node on both sides. Two blocks, each padded to a multiple of kResultBlock values: the forces
/// (moments, reactions, shears), then the displacements (deflections, rotations). The moments and
/// reactions come first, so that a load that is enveloped for those alone sums a shorter prefix.
struct ResultLayout {
    explicit ResultLayout(int spanCount)
        : spans(spanCount),
          points(kSpanTenthPoints * spanCount),
          supports(spanCount + 1),
          momentsAndReactions(RoundUp(points + supports)),
          forces(RoundUp(2 * points + supports)),
          size(forces + RoundUp(2 * points)) {}

    int spans;                ///< spans of the chain
    int points;               ///< tenth points, 11 per span
    int supports;             ///< supports, spans + 1
    int momentsAndReactions;  ///< values from the first moment to the last reaction, padded
    int forces;               ///< values of the force block, padded
    int size;                 ///< values of both blocks, padded

    int Moment(int q) const { return q; }                      ///< kip-ft
    int Reaction(int k) const { return points + k - 1; }       ///< kip, support k >= 1
    int Shear(int q) const { return points + supports + q; }   ///< kip
    int Deflection(int q) const { return forces + q; }         ///< ft
    int Rotation(int q) const { return forces + points + q; }  ///< radian

    static constexpr int kResultBlock = 4;
    static int RoundUp(int n) { return (n + kResultBlock - 1) / kResultBlock * kResultBlock; }
};

inline int PointIndex(int span, int tenth) {
    return kSpanTenthPoints * (span - 1) + tenth;
}

// ---- Stations between the tenth points ---------------------------------------------------------

/// The stations of the girder being designed whose live load the checks read (the hundredth points
/// and the special stations in service, kEnvelopedStations of them) that lie strictly between two
/// tenth points of its span s, each enveloped at its own place: the tenth points around it give its
/// live load only by interpolation, which lies under the moment the loads on its member sag. Under
/// any loads the moment and shear at such a point x follow from the moments M_A and M_B over the
/// supports of span s (at xA and xB, L = xB - xA apart) and from the loads on span s as on a simple
/// span of its own, M0 and V0:
///     M(x) = M0(x) + (1 - xi) M_A + xi M_B,   V(x) = V0(x) + (M_B - M_A) / L,   xi = (x - xA) / L.
/// Stations at one place share a point; the points run in increasing x.
struct StationPoints {
    int count = 0;                          ///< points
    int span = 0;                           ///< span s the points lie in, 0 for none
    int firstMember = 0;                    ///< its first member; its last is firstMember + 9
    double xA = 0.0;                        ///< ft along the chain, its left support
    double xB = 0.0;                        ///< ft, its right support
    double L = 0.0;                         ///< ft, xB - xA
    double inverseL = 0.0;                  ///< 1 / ft, 1 / L
    double x[kEnvelopedStations] = {};      ///< ft along the chain
    double xi[kEnvelopedStations] = {};     ///< (x - xA) / L
    double delta[kEnvelopedStations] = {};  ///< ft from the start of its member
    int member[kEnvelopedStations] = {};    ///< member the point lies on
    int point[kEnvelopedStations] = {};     ///< tenth point q that starts the member
    int pointOf[kEnvelopedStations] = {};   ///< point of each station, -1 for none
};

// ---- Unit solutions -----------------------------------------------------------------------------

/// The effects of a unit downward load at a station point: the moment (kip-ft per kip) and the
/// shear times the length of the points' span (kip-ft per kip).
struct StationUnitLoad {
    double M = 0.0;
    double VL = 0.0;
};

/// A uniform load's piece of a member, from `from` to `to` ft along the chain, per klf: the
/// integrals of the support moments' influence over it (kip-ft2 per kip), their difference over
/// the span length, and on the points' span the areas of the simple span's influence as the
/// piece lies left of a point (its moment over 1 - xi) or right of it (over xi), each also over
/// the span length.
struct UniformPiece {
    double from = 0.0;  ///< ft
    double to = 0.0;    ///< ft
    double IA = 0.0;
    double IB = 0.0;
    double slope = 0.0;  ///< (IB - IA) / L
    bool onSpan = false;
    double left = 0.0;
    double leftOverL = 0.0;
    double right = 0.0;
    double rightOverL = 0.0;
};

/// The stiffness of the frame held in the document, assembled and reduced once for the many load
/// cases of one model: each solution then costs only the load vector's passes. The results are
/// those of SolveFrame to the last bit (the same assembly, elimination and end forces). Valid for
/// the frame model tables as they were when Factor ran: the caller changes only the loads.
class FactoredStiffness {
  public:
    /// Numbers the equations, assembles and reduces the stiffness; false when the solver's own
    /// steps fail (SolveFrame then meets and reports the same failure).
    bool Factor(CKordelDoc& d);

    /// Solves the loads of the frame tables as SolveFrame does, with the reduced stiffness; false
    /// when a step fails (the caller then runs SolveFrame, which reports it).
    bool Solve(CKordelDoc& d);

  private:
    double (*Rows())[kStiffnessRowStride] {
        return reinterpret_cast<double(*)[kStiffnessRowStride]>(m_K.data());
    }

    int m_n = 0;              ///< equations
    int m_w = 0;              ///< half band width
    std::vector<double> m_K;  ///< reduced stiffness, rows of kStiffnessRowStride as m_adStiffness
    std::vector<double> m_pivot;  ///< pivot of each equation [equation]
};

/// The tenth-point results of the frame for a unit upward force on every node whose vertical
/// direction is free and a unit counter-clockwise moment on every node, and the superposition of
/// loads from them. The solutions are built with the solver (continuous_beam.cpp); the
/// superposition runs in the envelopes' placements and lives beside them
/// (continuous_envelopes.cpp), so that it inlines there.
class UnitSolutions {
  public:
    /// Solves the frame model held in `d` for every unit load; false when a solution fails.
    /// Leaves the last unit load in the frame tables. Finds the stations of the current span of
    /// a continuous girder that lie between its tenth points (Stations()) and the influence of a
    /// load on every member on the moments over the supports of that span.
    bool Build(CKordelDoc& d, const ResultLayout& lay);

    const StationPoints& Stations() const { return m_stations; }

    int Nodes() const { return m_nodes; }
    int Members() const { return m_members; }
    double NodeX(int n) const { return m_x[n]; }
    double MemberLength(int c) const { return m_length[c]; }

    /// Adds a vertical force `Fy` (kip, upward positive) on node `node`.
    void AddNodalForce(int node, double Fy, double* r) const;

    /// Adds the first `count` results of a load on member `c` with fixed-end actions `fea`
    /// (FixedEndActions of the rigid member, forces along local y = global y): the equivalent
    /// nodal loads through the unit solutions, and the fixed-end actions into the member's own
    /// end forces and the reactions under its nodes. `count` is the force block or the size.
    void AddMemberLoad(int c, const FixedEndActions& fea, double* r, int count) const;

    /// Adds a uniform load `w` (klf, downward positive) over member `c`.
    void AddUniformLoad(int c, double w, double* r, int count) const;

    /// Adds a concentrated load `P` (kip, downward positive) at `x` ft from the left end of the
    /// chain, 0 <= x <= the total length: on the member that starts at the last node at or left
    /// of x, or at the end of the last member. The member is found by a walk from member `hint`,
    /// which is then set to it: a train moved node by node finds each axle's member a step or
    /// two from where it stood before. The node positions never decrease along the chain.
    void AddPointLoad(double x, double P, double* r, int count, int& hint) const;

    /// Member that starts at the last node at or left of `x` (ft along the chain), or the last
    /// member at the end of the chain, found by a walk from member `hint`, which is then set to
    /// it; the place where AddPointLoad stands a load.
    int MemberAt(double x, int& hint) const;

    /// Moment at station point `k` of a unit downward load at `x` ft along the chain (0 <= x <=
    /// the total length), standing where AddPointLoad stands it, and the shear there times the
    /// length of the points' span; a load on the point counts right of it, so that the shear is
    /// the one just left of the load. The member is found from `hint` as MemberAt finds it.
    StationUnitLoad UnitLoadAtStation(int k, double x, int& hint) const;

    /// Adds to `M` (kip-ft) and `V` (kip) at station point `k` a concentrated load `P` (kip,
    /// downward) at `x` ft along the chain, as UnitLoadAtStation places it.
    void AddPointLoadAtStation(int k, double x, double P, double& M, double& V, int& hint) const;

    /// Adds to `M` (kip-ft) and `V` (kip) at station point `k` of the unit solutions' span a
    /// concentrated load `P` (kip) with the effects `unit` of a unit load.
    void AddPointLoadAtStation(double P, const StationUnitLoad& unit, double& M, double& V) const {
        M += P * unit.M;
        V += P * unit.VL * m_stations.inverseL;
    }

    /// The parts of a uniform load on member `c` from `from` to `to` ft along the chain that do
    /// not depend on the station point it acts on; the piece lies on one side of every point it
    /// is taken at (AddUniformPieceAtStation).
    UniformPiece UniformPieceOn(int c, double from, double to) const;

    /// Adds to `M` and `V` at station point `k` the uniform load `w` (klf, downward) on `piece`,
    /// which does not reach past point k on both sides.
    void AddUniformPieceAtStation(int k, const UniformPiece& piece, double w, double& M,
                                  double& V) const;

  private:
    /// The influences on the support moments of the points' span: coefficients of the cubic in
    /// s = a / l of a unit downward load a ft from the start of a member l ft long, and their
    /// integrals over the whole member (BuildSupportInfluence).
    void BuildSupportInfluence();

  private:
    double* Row(int row) { return m_rows.data() + static_cast<size_t>(row) * m_lay.size; }
    const double* Row(int row) const {
        return m_rows.data() + static_cast<size_t>(row) * m_lay.size;
    }

    ResultLayout m_lay{1};
    int m_nodes = 0;
    int m_members = 0;
    std::vector<double> m_x;        ///< node x, ft [node]
    std::vector<double> m_length;   ///< member length, ft [member]
    std::vector<double> m_inverseLength;  ///< 1 / member length, 1 / ft [member]
    std::vector<int> m_supportAt;   ///< support number under the node, 0 for none [node]
    std::vector<int> m_forceRow;    ///< row of the unit vertical force, 0 restrained [node]
    std::vector<int> m_momentRow;   ///< row of the unit moment [node]
    std::vector<double> m_rows;     ///< [row][ResultLayout index]
    FactoredStiffness m_stiffness;  ///< the reduced stiffness the unit loads are solved with
    StationPoints m_stations;       ///< the stations between tenth points
    /// [member][4 side + i]: coefficient i of the cubic in s of a unit downward load on the
    /// member, of the moment over the left support of the points' span (side 0) and over its
    /// right support (side 1), kip-ft
    std::vector<double> m_supportInfluence;
    /// [member][side]: the integral of that cubic over the member, kip-ft per klf
    std::vector<double> m_supportIntegral;
};

// ---- Envelopes ----------------------------------------------------------------------------------

/// The two-truck search's tables: the lead-axle positions and each position's values (the
/// moments and reactions under one truck of each heading, and the reactions negated), the window
/// of positions behind each position and the blocks the windows are cut into, and the least pair
/// of each value with the code of its placement: 2 i with the truck ahead at position i alone,
/// 2 i + 1 with the best truck behind it, -1 for none.
struct TwoTruckTables {
    std::vector<double> lead;       ///< ft [position]
    std::vector<double> single;     ///< [position][column]
    std::vector<double> suffix;     ///< least to the end of the block [position][column]
    std::vector<int> lo;            ///< first position of the window [position]
    std::vector<int> hi;            ///< last position of the window [position]
    std::vector<char> alone;        ///< the other truck may stand off the bridge [position]
    std::vector<int> block;         ///< [position]
    std::vector<int> blockStart;    ///< first position [block]
    std::vector<double> prefix;     ///< least from the start of the block [column]
    std::vector<double> window;     ///< least of one window [column]
    std::vector<double> least;      ///< [column]
    std::vector<double> leastCode;  ///< [column]
};

/// The unit loads at every station point of an axle standing a given distance from it, as
/// UnitLoadAtStation gives them (0 for an axle off the bridge): the axles of a train placed for a
/// point stand at the distances between its axles, which the trains of one analysis share, so
/// each distance is found once.
class AxleOffsetLoads {
  public:
    /// Forgets the distances of the last analysis.
    void Clear() {
        m_offset.clear();
        m_load.clear();
    }

    /// Index of the distance `offset` (ft, positive ahead of the point: toward increasing x),
    /// its loads found at every station point of `units` when it is new.
    int Of(const UnitSolutions& units, double offset);

    /// The unit loads of the distance of index `i`, [station point].
    const StationUnitLoad* Loads(const UnitSolutions& units, int i) const {
        return m_load.data() + static_cast<size_t>(i) * units.Stations().count;
    }

  private:
    std::vector<double> m_offset;         ///< ft [distance]
    std::vector<StationUnitLoad> m_load;  ///< [distance][station point]
};

/// One load case of the moving-load envelopes over all tenth points, with its reaction extremes,
/// and over the station points (their moments and shears).
struct CaseEnvelope {
    explicit CaseEnvelope(const ResultLayout& lay) {
        for (auto& t : table) t.assign(lay.points, 0.0);
        reactionMax.assign(lay.supports + 1, 0.0);
        reactionMin.assign(lay.supports + 1, 0.0);
    }
    std::array<std::vector<double>, kMovingLoadTables> table;  ///< [MovingLoadTable][point]
    std::vector<double> reactionMax;                           ///< kip [support]
    std::vector<double> reactionMin;                           ///< kip [support]
    /// [MovingLoadTable][station point]: the largest moment and the shear extremes with their
    /// concurrent values; the other tables stay 0.
    double atStation[kMovingLoadTables][kEnvelopedStations] = {};
};

/// What a train updates: all tables or only the minimum moment with its shear, and the
/// reactions of every support or of the interior supports only.
struct TrainScope {
    bool negativeMomentOnly = false;
    bool interiorSupportsOnly = false;
};

/// The headways of two trucks: the least and the largest distance from the rear axle of the
/// truck ahead to the lead axle of the truck behind, ft.
struct Headways {
    double least;
    double most;
};

/// Places `train` with each of its axles in turn on every node, `offset` ft from it, for every
/// offset and for `spacingSteps` spacings (after all offsets of a spacing every gap grows by its
/// step), and updates `env` with every placement, and with each axle in turn on every station
/// point, whose unit loads `axleLoads` keeps for the analysis. Axles off the bridge are left out.
void PlaceTrain(const UnitSolutions& units, const ResultLayout& lay, const AxleTrain& train,
                int spacingSteps, std::span<const double> offsets, const TrainScope& scope,
                CaseEnvelope& env, std::vector<double>& r, AxleOffsetLoads& axleLoads);

/// Two equal trucks `truck`, heading either way, with headways in `headways`, for the least
/// moment at every tenth point (with the shear there) and the reaction extremes of the interior
/// supports.
void PlaceTwoTrucks(const UnitSolutions& units, const ResultLayout& lay, const AxleTrain& truck,
                    Headways headways, CaseEnvelope& env, std::vector<double>& r,
                    TwoTruckTables& tables);

/// The three parts of the lane load: the uniform load `w` (klf), the concentrated load for moment
/// `P` (kip; with `secondLoad` a second one in another span for negative moment) and the
/// concentrated load for shear `P` (kip).
void AddUniformLaneLoad(const UnitSolutions& units, const ResultLayout& lay, double w,
                        CaseEnvelope& env, std::vector<double>& r);
void AddLaneMomentLoad(const UnitSolutions& units, const ResultLayout& lay, double P,
                       bool secondLoad, CaseEnvelope& env, std::vector<double>& r);
void AddLaneShearLoad(const UnitSolutions& units, const ResultLayout& lay, double P,
                      CaseEnvelope& env, std::vector<double>& r);

/// Writes one case into the moving-load envelopes and the support envelope of the document, and
/// the station points' into the stations on them: their own largest moment and shears, and the
/// least moment read between the tenth points around them.
void StoreCase(CKordelDoc& d, const ResultLayout& lay, const UnitSolutions& units,
               const CaseEnvelope& env, MovingLoadCase loadCase);

}  // namespace continuous_beam

}  // namespace kordel
