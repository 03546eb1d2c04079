// Flexural strength by strain compatibility: the neutral-axis depth found by equilibrium of the
// sliced concrete section and the steel layers, replacing the code-formula strength when the
// design asks for it.
//
// Plane sections: the strain varies linearly from the usable strain ecu at the compression face
// to zero at the neutral axis at depth c. The concrete follows a curved stress-strain law, the
// strands and tendons the power formula on top of their effective prestrain, the bars an
// elastic-perfectly-plastic law. The depth c is searched until the concrete force balances the
// sum of the steel forces; the moment of the forces about the compression face is Mn.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "document/results_steel_layers.h"
#include "engine/checks/aashto_flexure.h"

namespace kordel {

class CKordelDoc;

/// Stress-strain curve of one concrete, compression positive.
/// Thorenfeldt, Tomaszewicz and Jensen (1987), as given by Collins and Mitchell, Prestressed
/// Concrete Structures (1991), Sec. 3.8, Eq. 3-11 to 3-14, with f'c in ksi.
struct ConcreteCurve {
    double fc = 0;  ///< f'c, ksi
    double Ec = 0;  ///< Ec, ksi
    double n = 0;   ///< curve-fitting factor n = 0.4 f'c + 0.8
    double e0 = 0;  ///< strain at the peak stress, e0 = (n / (n - 1)) f'c / Ec
    double k = 0;   ///< decay factor of the descending branch, 1000 f'c / 9000 + 0.67, at least 1

    /// The curve of a concrete of strength `fc` and modulus `Ec` (ksi).
    static ConcreteCurve Of(double fc, double Ec);
    /// Stress (ksi) at compressive strain `e`: f'c n r / (n - 1 + r^(n k')), r = e / e0, k' = k
    /// beyond the peak and 1 before it. 0 for no compressive strain, and for a curve without a
    /// peak (f'c or Ec not positive, or n <= 1).
    double Stress(double e) const;
};

/// The stresses of one concrete curve at the centres of n equal slices of a compression zone
/// that runs from the neutral axis to the compression face: slice j (0 at the neutral axis) at
/// the strain ecu (j + 1/2) / n, whatever the zone's depth. The trials, stations and impacts of
/// solutions in one concrete share them, each list worked out once, at its first use.
class ConcreteSliceStresses {
  public:
    explicit ConcreteSliceStresses(const ConcreteCurve& curve) : m_curve(curve) {}

    /// The curve the stresses follow.
    const ConcreteCurve& Curve() const { return m_curve; }
    /// The stresses (ksi) of the n slices, from the neutral axis to the face; `n` at least 1.
    /// The span holds until the next call.
    std::span<const double> Of(int n);

  private:
    /// Most stresses kept: beyond, the lists are let go and worked out again as asked (a
    /// section of absurd depth, tried at many depths, holds no more than this).
    static constexpr std::size_t kMaxKept = std::size_t{1} << 20;
    ConcreteCurve m_curve;
    std::vector<std::vector<double>> m_aByCount;  ///< [n]: the stresses of n slices, once asked
    std::size_t m_nKept = 0;                      ///< stresses held in all the lists
};

/// Stress (ksi, tension positive) of a seven-wire strand at total strain `e`, by the power
/// formula f = e (887 + 27613 / (1 + (112.4 |e|)^7.36)^(1/7.36)), kept within -fpu and fpu.
/// PCI Design Handbook 6th ed. Sec. 4.2.1.3 (power formula of Mattock)
double StrandPowerStress(double e, double fpu);

/// Total width (in) of a polygon at height `y` (in): the lengths of the chords of the horizontal
/// line through the polygon (even-odd), the points taken in order and the last joined back to
/// the first. Edges are taken as holding their lower end and not their upper one, so a line
/// through a vertex meets the polygon once. Made for outlines of at most kMaxOutlinePoints
/// points (points beyond are not read); fewer than three points have no width.
double PolygonWidthAt(int count, const double (*points)[2], double y);

/// One evaluation of the force balance at a trial neutral-axis depth.
struct StrainForceBalance {
    int concreteDone = 0;  ///< 1 when the concrete force could be integrated
    double Fs = 0;         ///< sum of the steel forces, tension positive, kip
    double Cc = 0;         ///< concrete compression force, kip
    double M = 0;          ///< moment of all forces about the compression face, kip-in
    double dt = 0;         ///< depth of the tension steel resultant, in
    double dc = 0;         ///< depth of the concrete force, in
    double dcomp = 0;      ///< depth of all compression (concrete and compression steel), in
};

/// One piece of steel at the station solved: a strand group, a tendon or a bar row.
struct StrainLayer {
    int kind = kLayerBar;  ///< SteelLayerKind
    double y = 0;          ///< height above the girder bottom, in
    double At = 0;         ///< area acting in tension, in2
    double Ac = 0;         ///< area acting in compression, in2
    double fpe = 0;        ///< effective prestress, ksi; 0 for bars
};

struct StrainSection;

/// The concrete forces of one concrete section (KeptBalances: a girder's outline at its
/// stations, in one concrete, one face and depth) found so far, kept by the height of the
/// neutral axis: the searches of its sections with other steel start alike, at D / 10 and twice
/// that, and the trials they share are integrated once.
class KeptConcreteForces {
  public:
    /// SectionConcreteForce of `s` (of this concrete) with the neutral axis at height `y0` (in),
    /// in slices of the solver's thickness: kept, or integrated and kept.
    int ForceAt(const StrainSection& s, double y0, double& force, double& yc);

  private:
    struct Force {
        int done = 0;
        double force = 0;  ///< kip
        double yc = 0;     ///< in above the girder bottom
    };
    std::unordered_map<std::uint64_t, Force> m_byAxis;  ///< by the bits of the axis's height
};

/// The section of one station as the force balance takes it: the girder of `doc` (its outline
/// at the station, its voids and end blocks, the steel's material laws), the deck above it where
/// it acts, the compression face, the concrete curves and the steel. The in-service strength
/// takes the whole section and every layer; a handling stage the girder alone, the concrete of
/// the stage and the steel its row counts.
struct StrainSection {
    const CKordelDoc* doc = nullptr;
    int station = 0;
    bool top = true;       ///< compression at the top face, else at the girder bottom
    double D = 0;          ///< height of the top compression face above the girder bottom, in
    bool deck = false;     ///< the composite deck (haunch and slab) acts above the girder
    ConcreteCurve girder;  ///< girder concrete
    ConcreteCurve slab;    ///< deck concrete
    std::span<const StrainLayer> layers;
    /// The girder curve's slice stresses to reuse, where the girder alone holds the compression
    /// zone (ConcreteSliceStresses of `girder`), or none.
    ConcreteSliceStresses* girderSlices = nullptr;
    /// The concrete forces of this section's concrete found before, to reuse, or none.
    KeptConcreteForces* concreteForces = nullptr;
};

/// The force balance at neutral-axis depth `c` (in) below the compression face of `s`; writes the
/// area and depth entries `sign` of `rec`.
StrainForceBalance SectionForces(const StrainSection& s, double c, StrainCompatResult& rec,
                                 int sign);

/// The steel of `s` deeper than `c` (in) below its compression face, as the code formulas count a
/// section's tension steel: the tension area of the prestressing steel and its centroid's depth
/// (Aps, dp), the bars' likewise (As, ds); depths 0 where the area is 0, nothing else set. With
/// c the neutral axis, the steel in flexural tension; with c = 0, every layer.
FlexureSection SteelDeeperThan(const StrainSection& s, double c);

/// Concrete compression force (kip) of `s` and the height of its centroid above the girder bottom
/// (in) with the neutral axis at height `y0` (in), integrated in slices about `slice` in thick.
/// 0 when the girder outline of the station cannot be found, else 1.
int SectionConcreteForce(const StrainSection& s, double y0, double slice, double& force,
                         double& yc);

/// Searches the neutral-axis depth `c` (in) at which the concrete of `s` balances its steel,
/// between the shallowest depth and D; `b` gets the last balance and `rec` the entries `sign`
/// of the solution (cleared of anything not a number where it does not balance). True when it
/// balances. The search starts at D / 10 and doubles its depth until it brackets the balance;
/// given a `start` depth (in, above 0), it starts there and probes from 2 % on either side,
/// twice as far each time: started at the balance of the same section, it ends there at once.
bool BalanceSection(const StrainSection& s, StrainCompatResult& rec, int sign, double& c,
                    StrainForceBalance& b, double start = 0.0);

/// A solution of BalanceSection: whether it balances, the neutral-axis depth, the last balance,
/// and the record it leaves of a cleared one.
struct SectionBalance {
    bool converged = false;
    double c = 0;  ///< neutral-axis depth below the compression face, in
    StrainForceBalance b;
    StrainCompatResult rec{};
};

/// Solutions of BalanceSection kept to be given again. A section whose force balance reads the
/// same inputs as one solved (its girder's outline and voids at the station, the concrete curves
/// and slice stresses, the steel's laws and layers, the face and the depth, all to the bit) has
/// the same balance at every depth, and so the same solution where its search starts as that
/// one's did, or at that one's balance, where a search ends at once.
class KeptBalances {
  public:
    /// BalanceSection of `s` for the record entries `sign`, from `start` (in; 0 from D / 10), on a
    /// cleared record: the kept solution of the same section where there is one, else solved and
    /// kept.
    SectionBalance Balance(const StrainSection& s, int sign, double start = 0.0);
    /// Lets every kept solution go.
    void Clear();

  private:
    struct Kept {
        std::size_t at = 0;       ///< the section's first input in m_adInputs
        std::size_t count = 0;    ///< and the number of its inputs
        std::uint64_t hash = 0;   ///< of those inputs
        int sign = 0;             ///< record entries
        double start = 0;         ///< where the search started, in
        SectionBalance solution;  ///< where it ended
    };
    /// A concrete of the sections solved (the first inputs of a section, AppendConcreteInputs),
    /// and its forces.
    struct Concrete {
        std::size_t at = 0;     ///< its first input in m_adConcreteInputs
        std::size_t count = 0;  ///< and the number of its inputs
        std::uint64_t hash = 0;
        KeptConcreteForces forces;
    };
    std::vector<double> m_adInputs;  ///< the inputs of the kept sections, one after another
    std::vector<Kept> m_aKept;
    std::vector<double> m_adConcreteInputs;  ///< the inputs of the concretes, one after another
    std::vector<Concrete> m_aConcretes;
    std::vector<double> m_adAsked;  ///< the inputs of the section asked
};

class StrainCompatibility {
  public:
    /// Overwrites the depth, nominal and factored strength and phi of every station and both
    /// moment signs in `doc`, and fills its strain-compatibility records.
    void ComputeFlexuralStrength(CKordelDoc* doc);

    /// The force balance at station `station` with the neutral axis at depth `c` (in) below
    /// the compression face (the top when `top`, else the girder bottom) of a section `D` in
    /// deep, with the design's steel layers; writes the area and depth entries `sign` of the
    /// station's record.
    StrainForceBalance SumSteelForces(CKordelDoc& doc, int sign, double c, int station, bool top,
                                      double D);

    /// Concrete compression force (kip) and the height of its centroid above the girder bottom
    /// (in) with the neutral axis at height `y0` (in) and the compression face at the top when
    /// `top`, integrated in slices about `slice` in thick. 0 when the girder outline of the
    /// station cannot be found, else 1.
    int SumConcreteForce(const CKordelDoc& doc, double y0, bool top, int station, double slice,
                         double& force, double& yc);

    /// The curves in use: [0] the girder concrete, [1] the deck concrete.
    const ConcreteCurve& Curve(int k) const { return m_aConcrete[k]; }

    /// The slice stresses of a concrete of strength `fc` and modulus `Ec` (ksi), kept for the
    /// last few concretes asked: the lifting and the shipping check in one concrete, and the
    /// analyses that follow one another on a design, work each out once. They depend on the
    /// curve alone.
    ConcreteSliceStresses& SliceStressesOf(double fc, double Ec);

    /// The solutions of the handling checks' rows in the analysis under way: the lifting check
    /// starts them afresh, and the shipping check in the release concrete, whose sections are
    /// the lifting check's, finds its rows there.
    KeptBalances& HandlingBalances() { return m_handlingBalances; }

  private:
    /// The in-service section of `doc` at `station`, its layers copied into `layers` (room for
    /// every layer of the design).
    StrainSection SectionOf(CKordelDoc& doc, int station, bool top, double D,
                            std::span<StrainLayer> layers) const;
    /// Sets each layer's depth below the compression face at `station`.
    void SetLayerDepths(CKordelDoc& doc, int station, bool top, double D);
    /// Solves one station and moment sign; false when it does not balance.
    bool SolveStation(CKordelDoc& doc, int station, int sign, bool top, double D,
                      std::span<StrainLayer> layers);

    /// Concretes whose slice stresses are kept; the one asked longest ago gives way.
    static constexpr std::size_t kKeptConcretes = 4;
    std::vector<ConcreteSliceStresses> m_aSliceStresses;  ///< the last asked last
    KeptBalances m_handlingBalances;

    static constexpr int kCurveCount = 2;
    ConcreteCurve m_aConcrete[kCurveCount];  ///< [0] girder, [1] deck
    int m_nConcreteCount = 0;                ///< curves in use
    double m_dPhiFlexure = 0;  ///< the design's phi for flexure of a prestressed section
    double m_dTopDepth = 0;    ///< depth reference of the pass under way: D, or 0 (bottom face), in
};

/// The program's one strain-compatibility solver.
StrainCompatibility& TheStrainCompatibility();

}  // namespace kordel
