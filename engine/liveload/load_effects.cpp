// The load-effect stage, its frame and its dead loads: the loads on the girder alone (self-weight
// at release and in place, end blocks, deck and haunch, overlay, diaphragms, other non-composite
// load) on one simple span by closed forms, and the loads on the composite, made-continuous
// girder (barriers, future wearing surface, other composite load) on the continuous-beam model of
// all spans, taken at the stations of the girder being designed by the statics of the load between
// the model's tenth points. The live loads follow (live_load_effects.cpp).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/unit_conversions.h"
#include "engine/liveload/beam_formulas.h"
#include "engine/liveload/continuous_beam.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

constexpr double kSquareInchesPerSquareFoot = 144.0;

/// End records that the stage clears; record 4 carries nothing.
constexpr int kClearedEndRecords[] = {kSupportSpanLeftEnd,   kSupportLeftReaction,
                                      kSupportRightReaction, kSupportSpanRightEnd,
                                      kSupportLeftRotation,  kSupportRightRotation};

/// Moments of the unit load closer to zero than this count as zero when the positive-moment
/// region is found, so that the round-off of the zero moment over an end support neither opens
/// nor closes the region.
constexpr double kZeroMoment = 1e-6;  // kip-ft

/// The stations of the design span as span positions.
StationPositions Stations(const CKordelDoc& d) {
    return StationPositions(d.m_adStationX, kStationCount);
}

}  // namespace

// ---- Helpers shared with the live loads and the simple-span stage -------------------------------

int CKordelDoc::CurrentSpanSlot() const {
    const int s = m_nCurrentSpan;
    return s >= 1 && s <= std::min(m_nSpans, kMaxSpans) ? s : 0;
}

bool CKordelDoc::StationPastEndBearing(int station) const {
    const int s = CurrentSpanSlot();
    const double x = m_adStationX[station];  // ft from the left bearing
    return (s == 1 && PositionBefore(x, 0.0)) ||
           (s != 0 && s == m_nSpans && PositionBeyond(x, m_dDesignSpan));
}

bool CKordelDoc::StationOverEndBearing(int station) const {
    const double x = m_adStationX[station];  // ft from the left bearing
    const bool left = !PositionBefore(x, 0.0) && !PositionBeyond(x, 0.0);
    const bool right = !PositionBefore(x, m_dDesignSpan) && !PositionBeyond(x, m_dDesignSpan);
    if (m_bContinuous == 0) return left || right;
    const int s = CurrentSpanSlot();
    return (s == 1 && left) || (s != 0 && s == m_nSpans && right);
}

int CKordelDoc::UsedSpanSlots() {
    m_nSpanSlotsUsed = std::clamp(std::max(m_nSpanSlotsUsed, m_nSpans), 0, kMaxSpans);
    return m_nSpanSlotsUsed;
}

double CKordelDoc::SpanTableAtStation(const SpanEnvelope* table, int value, int station) const {
    const int s = CurrentSpanSlot();
    if (s == 0) return 0.0;
    const double X = m_adStationX[station] + m_adGirderOffsetLeft[s] + m_adPadOffsetLeft[s];  // ft
    return TenthPointValueAt(table[s], value, m_adSpanLength[s], X);
}

void CKordelDoc::UniformLoadAtStation(int value, double w, int station, double& M,
                                      double& V) const {
    M = V = 0.0;
    const int s = CurrentSpanSlot();
    if (s == 0) return;
    const double X = m_adStationX[station] + m_adGirderOffsetLeft[s] + m_adPadOffsetLeft[s];  // ft
    const BeamSection section = UniformLoadBetweenTenthPoints(
        m_aSpanEnvelope1[s], m_aSpanEnvelope2[s], value, m_adSpanLength[s], X, w);
    M = section.M;
    V = section.V;
}

double CKordelDoc::UniformLoadDeflectionAtStation(int value, double w, int station) const {
    const int s = CurrentSpanSlot();
    if (s == 0) return 0.0;
    const double X = m_adStationX[station] + m_adGirderOffsetLeft[s] + m_adPadOffsetLeft[s];  // ft
    return UniformLoadDeflectionBetweenTenthPoints(m_aSpanEnvelope14[s], m_aSpanEnvelope13[s],
                                                   value, m_adSpanLength[s], X, w,
                                                   ContinuousBeamStiffness(*this));
}

void CKordelDoc::UseSingleLaneFactors() {
    if (m_bCheckSingleLane == 1) return;
    m_bCheckSingleLane = 1;
    ComputeDistributionFactors();
}

void CKordelDoc::ComputeCompositeLineLoads() {
    const int Nb = m_nBeams;
    if (m_nBarrierLoadMode == kLoadVariable) {
        const double n = m_nBarrierCount;
        const double W = m_dBarrierWeight;  // klf, one barrier
        const bool pcap = m_nBarrierDistribution == kBarriersPcap;
        const bool known = m_nBarrierDistribution == kBarriersEqual ||
                           m_nBarrierDistribution == kBarriersFdot || pcap;
        // PCAP: a non-composite box beam, or a bridge of more than six beams, carries a third of
        // one barrier.
        const bool third =
            pcap && ((m_nSectionType == kSectionBoxBeam && m_bCompositeDeck == 0) || Nb > 6);
        if (third) {
            m_dBarrierLoad = W / 3.0;
        } else if (known && Nb >= 1) {
            m_dBarrierLoad = n * W / Nb;
        } else if (known) {
            platform::ShowMessage(
                Format("The barrier load cannot be shared among %d beams; the barrier load of "
                       "%.3f klf per girder is kept.",
                       Nb, m_dBarrierLoad));
        }
    }
    if (m_nFwsLoadMode == kLoadVariable) {
        if (m_nFwsWidthBasis == kFwsWidthBeamSpacing) {
            m_dWearingSurfaceLoad = m_dFwsPressure * m_dBeamSpacing;
        } else if (Nb >= 1) {
            m_dWearingSurfaceLoad = m_dFwsPressure * m_dCurbToCurb / Nb;
        } else {
            platform::ShowMessage(
                Format("The wearing surface cannot be shared among %d beams; the wearing "
                       "surface load of %.3f klf per girder is kept.",
                       Nb, m_dWearingSurfaceLoad));
        }
    }
}

namespace {

/// True when any of the `count` values at `first` is infinite or not a number: its exponent bits
/// are all set. One pass without a branch per value.
bool AnyNonFinite(const double* first, std::size_t count) {
    constexpr int kMantissaBits = 52;
    constexpr std::uint64_t kExponentMask = 0x7ff;
    std::uint64_t any = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t bits;
        std::memcpy(&bits, first + i, sizeof bits);
        any |= (((bits >> kMantissaBits) & kExponentMask) + 1) >> 11;  // 1 for exponent 0x7ff
    }
    return any != 0;
}

}  // namespace

bool CKordelDoc::ClearNonFiniteLoadEffects() {
    bool found = false;
    auto clear = [&found](double* first, std::size_t count) {
        if (!AnyNonFinite(first, count)) return;
        found = true;
        for (double* v = first; v != first + count; ++v) {
            if (!std::isfinite(*v)) *v = 0.0;
        }
    };
    for (LoadEffectRecord* table : {m_aMoment, m_aShear, m_aLoadEffect3}) {
        for (int i = 0; i < kStationCount; ++i) clear(table[i].m_adValue, kLoadEffectFields);
    }
    for (LoadEffectRecord& record : m_aSupportEffect) clear(record.m_adValue, kLoadEffectFields);
    for (auto* envelope :
         {m_aVehicle1Moment, m_aVehicle1Shear, m_aVehicle2Moment, m_aVehicle2Shear}) {
        clear(&envelope[0][0], kStationCount * kVehicleEnvelopeEntries);
    }
    for (auto* deflection :
         {m_adBarrierDeflection, m_adFwsDeflection, m_adOtherCompositeDeflection}) {
        clear(&deflection[0][0], kStationCount * kCompositeDeflectionColumns);
    }
    clear(&m_adVehicleDeflection[0][0][0],
          kDeflectionVehicles * kVehicleDeflectionTables * kStationCount);
    const int spans = std::clamp(m_nSpans, 0, kMaxSpans);
    for (SpanEnvelope* table :
         {m_aSpanEnvelope1, m_aSpanEnvelope2, m_aSpanEnvelope3, m_aSpanEnvelope4, m_aSpanEnvelope5,
          m_aSpanEnvelope6, m_aSpanEnvelope7, m_aSpanEnvelope8, m_aSpanEnvelope9, m_aSpanEnvelope10,
          m_aSpanEnvelope11, m_aSpanEnvelope12, m_aSpanEnvelope13, m_aSpanEnvelope14,
          m_aSpanEnvelope15, m_aSpanEnvelope16, m_aSpanEnvelope17, m_aSpanEnvelope18}) {
        for (int p = 1; p <= spans; ++p) {
            clear(&table[p][0][0], kSpanTenthPoints * kSpanEnvelopeValues);
        }
    }
    for (auto* reactions : {m_aSpanSummary, m_aSpanMaxReaction1, m_aSpanMaxReaction2}) {
        clear(&reactions[0][0], kMaxSupportSlots * kSpanEnvelopeValues);
    }
    if (found) {
        platform::ShowMessage(
            "Some load effects are not numbers (check the loads, the span lengths and the section "
            "properties); they are set to 0.");
    }
    return found;
}

// ---- The stage ----------------------------------------------------------------------------------

// The tenth-point rule: tenth point t of span p is the start of member 10 (p - 1) + t + 1, tenth
// point 10 the end of the span's last member, whose stored end moment and shear are minus the
// beam moment and shear there.
void CKordelDoc::StoreStaticBeamSolution(int value, bool solved) {
    const int slots = UsedSpanSlots();
    for (int p = 0; p <= slots; ++p) {
        for (int t = 0; t < kSpanTenthPoints; ++t) {
            m_aSpanEnvelope1[p][t][value] = 0.0;
            m_aSpanEnvelope2[p][t][value] = 0.0;
            m_aSpanEnvelope13[p][t][value] = 0.0;
            m_aSpanEnvelope14[p][t][value] = 0.0;
        }
    }
    for (auto& support : m_aSpanSummary) support[value] = 0.0;
    if (!solved) return;

    const int members = std::min(m_nFrameMembers, kFrameMembersPerSpan * kMaxSpans);
    for (int j = 1; j <= members; ++j) {
        const int p = (j - 1) / kFrameMembersPerSpan + 1;
        const int t = (j - 1) % kFrameMembersPerSpan;
        m_aSpanEnvelope1[p][t][value] += m_aFrameEndMoment[j][kAtStart];
        m_aSpanEnvelope2[p][t][value] += m_aFrameEndShear[j][kAtStart];
        m_aSpanEnvelope14[p][t][value] = kInchesPerFoot * m_aFrameDisplacement[j][kFrameDirY];
        m_aSpanEnvelope13[p][t][value] = m_aFrameDisplacement[j][kFrameDirRotation];
        if (t == kFrameMembersPerSpan - 1) {
            constexpr int kEnd = kSpanTenthPoints - 1;
            m_aSpanEnvelope1[p][kEnd][value] -= m_aFrameEndMoment[j][kAtEnd];
            m_aSpanEnvelope2[p][kEnd][value] -= m_aFrameEndShear[j][kAtEnd];
            m_aSpanEnvelope14[p][kEnd][value] =
                kInchesPerFoot * m_aFrameDisplacement[j + 1][kFrameDirY];
            m_aSpanEnvelope13[p][kEnd][value] = m_aFrameDisplacement[j + 1][kFrameDirRotation];
        }
    }
    const int supports = std::min(m_nFrameSupports, kMaxFrameSupports);
    for (int k = 1; k <= supports; ++k) m_aSpanSummary[k][value] = m_aFrameReaction[k][kReactionY];
}

namespace {

/// The dead-load entries are cleared on every run; the live-load and restraint entries only when
/// the moving-load analysis is redone, so that they keep its results meanwhile.
void ClearLoadEffectEntries(CKordelDoc& d) {
    const int cleared = d.m_bLoadEffectsDirty != 0 ? kLoadEffectFields : kCaseOtherComposite + 1;
    for (int i = 0; i < kStationCount; ++i) {
        for (int k = 0; k < cleared; ++k) {
            d.m_aMoment[i][k] = 0.0;
            d.m_aShear[i][k] = 0.0;
            d.m_aLoadEffect3[i][k] = 0.0;
        }
    }
    for (int record : kClearedEndRecords) {
        for (int k = 0; k < cleared; ++k) d.m_aSupportEffect[record][k] = 0.0;
    }
}

/// The span the girder sits on at release, centred on the girder, and how far the stations shift
/// onto it.
void SetReleaseSpanShift(CKordelDoc& d) {
    d.m_adReleaseSpanShift[kReleaseSupportFromEnd] = ReleaseSupportFromEnd(d);
    d.m_adReleaseSpanShift[kReleaseStationShift] =
        d.m_dEndDistance - d.m_adReleaseSpanShift[kReleaseSupportFromEnd];
}

/// The loads on the girder alone, on one simple span: moments and shears at the stations,
/// reactions and end rotations. The rotations take the girder's stiffness with the strands
/// transformed when the dead-load stresses take them (at release for the release case, else at
/// final).
///
/// The girder runs past its supports, on the casting bed at release by (G - Lr) / 2 and on its
/// bearings by the end distance when that reaches past the bearing pad (OverhangPastBearing), and
/// every uniform load is a load per foot of girder that the overhangs carry as well: the
/// self-weight, and the deck and haunch, the overlay and the other non-composite load, which lie on
/// the girder to its ends. A station past a support takes the cantilever of the overhang; the span
/// takes the support moments the overhangs hang on it. The reactions take the whole load by the
/// statics of the whole girder, its ends included wherever they lie: an end over its pad hangs no
/// moment on the span, but its weight rests on the bearing all the same, so that a reaction grows
/// smoothly with the end distance across the pad's edge. Diaphragms and end blocks stand on the
/// span and give nothing past a support.
class GirderDeadLoads {
  public:
    explicit GirderDeadLoads(CKordelDoc& doc)
        : d(doc),
          x(doc.m_adStationX, kStationCount),
          L(doc.m_dDesignSpan),
          Lr(doc.m_dReleaseSpan),
          shift(doc.m_adReleaseSpanShift[kReleaseStationShift]),
          ar(std::max(doc.m_adReleaseSpanShift[kReleaseSupportFromEnd], 0.0)),
          eL(OverhangPastBearing(doc.m_dEndDistance, doc.m_dBearingPadLength)),
          eR(OverhangPastBearing(doc.m_dEndDistanceRight, doc.m_dBearingPadLength)),
          endL(doc.m_dEndDistance),
          endR(doc.m_dEndDistanceRight) {
        const bool transformed = d.m_nTransformStrandsMode == kTransformAll ||
                                 d.m_nTransformStrandsMode == kTransformAllButLiveLoad;
        const double* I50 = d.m_adInertiaAtStation[kStationMidspan];
        // (Rounded to single precision, as the rotations have always taken it.)
        Ia = static_cast<double>(
            static_cast<float>(I50[transformed ? kSectionCaseRelease : kSectionCaseGirder]));
        Ib = static_cast<double>(
            static_cast<float>(I50[transformed ? kSectionCaseFinal : kSectionCaseGirder]));
        Eci = d.m_dBeamEci;
        Ec = d.m_dBeamEc;
    }

    /// The girder's self-weight, at release on the release span and in place on the design span.
    void SelfWeight() {
        const double wg = d.m_dSelfWeightMultiplier * d.m_dBeamDensity * d.m_dSectionArea /
                          kSquareInchesPerSquareFoot;  // klf
        d.m_dBeamWeight = wg;
        // At release only the moment: the shear of this case holds the end blocks alone.
        for (int i = 0; i < kStationCount; ++i) {
            d.m_aMoment[i][kCaseGirderRelease] =
                UniformLoadWithOverhangs(wg, Lr, ar, ar, x[i] + shift).M;
        }
        ReactionLeft()[kCaseGirderRelease] = ReactionRight()[kCaseGirderRelease] =
            UniformLoadWithOverhangsReaction(wg, Lr, ar, ar);
        RotationLeft()[kCaseGirderRelease] =
            UniformLoadWithOverhangsLeftRotation(wg, Lr, ar, ar, Eci, Ia);
        Lost(wg, Eci, Ia);
        RotationRight()[kCaseGirderRelease] = -RotationLeft()[kCaseGirderRelease];
        UniformOnDesignSpan(kCaseGirder, wg);
    }

    /// End blocks: the extra weight of each block as a load at half its length from the support.
    void EndBlocks() {
        if (d.m_bIncludeEndBlocks != 1 || !(d.m_dEndBlockLength > 0.0)) return;
        double Ae = 0.0, yb = 0.0, Ie = 0.0, bw = 0.0;  // in2, in, in4, in
        d.GetStationSectionProps(kStationLeftBearing, 0, Ae, yb, Ie, bw);
        const double q = d.m_dSelfWeightMultiplier * d.m_dBeamDensity * (Ae - d.m_dSectionArea) /
                         kSquareInchesPerSquareFoot;  // klf
        const double a = d.m_dEndBlockLength / 2.0;   // ft
        const double P = q * d.m_dEndBlockLength;     // kip
        AddPair(kCaseGirderRelease, P, a, Lr, shift, Eci, Ia);
        AddPair(kCaseGirder, P, a, L, 0.0, Ec, Ib);
    }

    /// Deck and haunch, and the overlay, on the girder alone.
    void DeckAndOverlay() {
        const DeckInUse deck = DeckOf(d);  // none, no weight, on a girder without a deck
        d.m_dDeckWeight = (deck.deckWidth * deck.deck / kSquareInchesPerSquareFoot +
                           deck.haunchWidth * deck.haunch / kSquareInchesPerSquareFoot) *
                          deck.density;
        UniformOnDesignSpan(kCaseDeck, d.m_dDeckWeight);
        d.m_dOverlayWeight =
            deck.deckWidth * deck.overlay / kSquareInchesPerSquareFoot * deck.density;
        UniformOnDesignSpan(kCaseOverlay, d.m_dOverlayWeight);
    }

    /// Diaphragms of weight W: pairs at the quarter points, at the third points, one at mid-span
    /// (a pair of halves), and a pair at the user's distance from either support.
    void Diaphragms() {
        const double W = d.m_dDiaphragmWeight;  // kip
        if (d.m_bDiaphragmAtQuarter) AddPair(kCaseDiaphragms, W, L / 4.0, L, 0.0, Ec, Ib);
        if (d.m_bDiaphragmAtThird) AddPair(kCaseDiaphragms, W, L / 3.0, L, 0.0, Ec, Ib);
        if (d.m_bDiaphragmAtHalf) AddPair(kCaseDiaphragms, W / 2.0, L / 2.0, L, 0.0, Ec, Ib);
        if (!d.m_bDiaphragmAtUserLocation) return;
        const double at = d.m_dDiaphragmUserLocation;  // ft
        if (at >= 0.0 && at <= L) {
            // A location past mid-span names the same pair from the other support.
            AddPair(kCaseDiaphragms, W, std::min(at, L - at), L, 0.0, Ec, Ib);
        } else {
            platform::ShowMessage(
                Format("The diaphragm location %.2f ft is not on the span of %.2f ft; those "
                       "diaphragms are left out.",
                       at, L));
        }
    }

    /// The other non-composite load.
    void OtherNonComposite() {
        UniformOnDesignSpan(kCaseOtherNonComposite, d.m_dOtherNonCompositeLoad);
    }

    /// A word when a load's end rotation needed a stiffness the section does not have.
    void ReportLostRotations() const {
        if (!rotationsLost) return;
        platform::ShowMessage(
            "The girder's modulus of elasticity or moment of inertia at mid-span is 0: the end "
            "rotations of the dead loads on the girder are set to 0.");
    }

  private:
    LoadEffectRecord& ReactionLeft() { return d.m_aSupportEffect[kSupportLeftReaction]; }
    LoadEffectRecord& ReactionRight() { return d.m_aSupportEffect[kSupportRightReaction]; }
    LoadEffectRecord& RotationLeft() { return d.m_aSupportEffect[kSupportLeftRotation]; }
    LoadEffectRecord& RotationRight() { return d.m_aSupportEffect[kSupportRightRotation]; }

    void Lost(double load, double E, double I) {
        rotationsLost = rotationsLost || (load != 0.0 && !(E * I > 0.0));
    }

    /// A uniform load on the girder on its bearings, the overhangs included: moments, shears,
    /// reactions and end rotations of case k.
    void UniformOnDesignSpan(int k, double w) {
        for (int i = 0; i < kStationCount; ++i) {
            const BeamSection section = UniformLoadWithOverhangs(w, L, eL, eR, x[i]);
            d.m_aMoment[i][k] = section.M;
            d.m_aShear[i][k] = section.V;
        }
        ReactionLeft()[k] = UniformLoadWithOverhangsReaction(w, L, endL, endR);
        ReactionRight()[k] = UniformLoadWithOverhangsReaction(w, L, endR, endL);
        RotationLeft()[k] = UniformLoadWithOverhangsLeftRotation(w, L, eL, eR, Ec, Ib);
        Lost(w, Ec, Ib);
        RotationRight()[k] = -UniformLoadWithOverhangsLeftRotation(w, L, eR, eL, Ec, Ib);
    }

    /// Loads P at a and span - a, a <= span / 2, added to case k; stations are shifted by
    /// `stationShift` onto the span.
    void AddPair(int k, double P, double a, double span, double stationShift, double E, double I) {
        for (int i = 0; i < kStationCount; ++i) {
            const double X = x[i] + stationShift;
            d.m_aMoment[i][k] += SymmetricPairMoment(P, a, span, X);
            d.m_aShear[i][k] += SymmetricPairShear(P, a, span, X);
        }
        ReactionLeft()[k] += P;
        ReactionRight()[k] += P;
        RotationLeft()[k] += SymmetricPairLeftRotation(P, a, span, E, I);
        Lost(P, E, I);
        RotationRight()[k] = -RotationLeft()[k];
    }

    CKordelDoc& d;
    StationPositions x;
    double L;                ///< design span, ft
    double Lr;               ///< release span, ft
    double shift;            ///< stations onto the release span, ft
    double ar;               ///< overhang past each release support, ft
    double eL, eR;           ///< overhang past the left and the right bearing, ft
    double endL, endR;       ///< the girder's left and right end past its bearing, ft
    double Ia = 0, Ib = 0;   ///< girder inertia at release and in place, in4
    double Eci = 0, Ec = 0;  ///< ksi
    bool rotationsLost = false;
};

/// The positive-moment region of the current span `s` under 1 klf on every span, from the
/// continuous-beam model just solved: its first and its last station, from the first station
/// where the moment is not negative to the last before the next station where it is. The
/// stations before it and beyond it lie in the negative-moment regions of the supports, each
/// side alike. The bearings when the model is not usable or there is no current span.
std::pair<int, int> PositiveMomentRegion(const CKordelDoc& d, bool frameUsable, int s) {
    int ia = kStationLeftBearing;
    int ib = kStationRightBearing;
    if (!frameUsable || s == 0) return {ia, ib};
    // The moments and shears at the tenth points of the current span, by the tenth-point rule,
    // and at each station the load's statics from the tenth point before it.
    SpanEnvelope moment = {}, shear = {};
    for (int t = 0; t < kFrameMembersPerSpan; ++t) {
        const int j = kFrameMembersPerSpan * (s - 1) + t + 1;
        moment[t][kSpanBarrier] = d.m_aFrameEndMoment[j][kAtStart];
        shear[t][kSpanBarrier] = d.m_aFrameEndShear[j][kAtStart];
        if (t == kFrameMembersPerSpan - 1) {
            moment[kSpanTenthPoints - 1][kSpanBarrier] = -d.m_aFrameEndMoment[j][kAtEnd];
            shear[kSpanTenthPoints - 1][kSpanBarrier] = -d.m_aFrameEndShear[j][kAtEnd];
        }
    }
    const StationPositions x = Stations(d);
    const double offset = d.m_adGirderOffsetLeft[s] + d.m_adPadOffsetLeft[s];  // ft
    bool opened = false;
    for (int i = kStationLeftBearing; i <= kStationRightBearing; ++i) {
        const double M = UniformLoadBetweenTenthPoints(moment, shear, kSpanBarrier,
                                                       d.m_adSpanLength[s], x[i] + offset, 1.0)
                             .M;  // kip-ft
        if (!opened && M >= -kZeroMoment) {
            ia = i;
            opened = true;
        } else if (opened && M < -kZeroMoment) {
            ib = i - 1;
            break;
        }
    }
    return {ia, ib};
}

/// How far the girders at the two ends of the chain run past their end bearings: the girder
/// designed where it is one of them, else the span row of span 1 or of the last span.
struct ChainOverhangs {
    double left = 0;      ///< ft, the overhang hung on the first support (OverhangPastBearing)
    double right = 0;     ///< ft, the same at the last support
    double leftEnd = 0;   ///< ft, the whole end past the first support, an end over its pad too
    double rightEnd = 0;  ///< ft, the same at the last support
};
ChainOverhangs ChainEndOverhangs(const CKordelDoc& d) {
    const int s = d.CurrentSpanSlot();
    const int n = std::clamp(d.m_nSpans, 1, kMaxSpans);
    const double pad = d.m_dBearingPadLength;  // in
    const double left = s == 1 ? d.m_dEndDistance : d.m_adPadOffsetLeft[1];
    const double right = s == n ? d.m_dEndDistanceRight : d.m_adPadOffsetRight[n];
    return {OverhangPastBearing(left, pad), OverhangPastBearing(right, pad), std::max(left, 0.0),
            std::max(right, 0.0)};
}

/// The load `w` (klf) on an end of the chain that ends over its pad: the model hangs nothing of
/// it on the span, as the moments take it, but its weight rests on the end support, whose
/// reaction (support `value` of m_aSpanSummary) takes it, so that the reaction grows with the
/// end distance without a step at the pad's edge. Past the pad the model carries the overhang.
void AddEndsOverPads(CKordelDoc& d, const ChainOverhangs& chain, int value, double w) {
    const int n = std::clamp(d.m_nSpans, 1, kMaxSpans);
    d.m_aSpanSummary[1][value] += w * (chain.leftEnd - chain.left);
    d.m_aSpanSummary[n + 1][value] += w * (chain.rightEnd - chain.right);
}

/// The composite dead loads on the continuous-beam model, at the stations by the load's statics
/// between the tenth points (UniformLoadAtStation), with their deflections and, for a current span,
/// its reactions and end rotations. A load of 0 has the solution 0; the model is not solved for it.
/// The deck and what lies on it run to the girders' ends: the overhangs past the end bearings of
/// the chain carry these loads too, and hang their cantilever moments and loads on the end supports
/// of the model. A station on such an overhang, which the model's spans do not hold, takes the
/// cantilever of the load on it.
void CompositeLoadsOnModel(CKordelDoc& d, bool frameUsable) {
    struct CompositeLoad {
        int value;     ///< SpanEnvelopeValue
        int loadCase;  ///< LoadCase
        double w;      ///< klf
        double (*deflection)[kCompositeDeflectionColumns];
    };
    const CompositeLoad loads[] = {
        {kSpanBarrier, kCaseBarriers, d.m_dBarrierLoad, d.m_adBarrierDeflection},
        {kSpanWearingSurface, kCaseWearingSurface, d.m_dWearingSurfaceLoad, d.m_adFwsDeflection},
        {kSpanOtherComposite, kCaseOtherComposite, DeckOf(d).otherComposite,
         d.m_adOtherCompositeDeflection},
    };
    const int s = d.CurrentSpanSlot();
    const ChainOverhangs chain = ChainEndOverhangs(d);
    // The designed girder's own overhangs, for its stations past an end bearing.
    const double eL = OverhangPastBearing(d.m_dEndDistance, d.m_dBearingPadLength);       // ft
    const double eR = OverhangPastBearing(d.m_dEndDistanceRight, d.m_dBearingPadLength);  // ft
    for (const CompositeLoad& load : loads) {
        const bool solve = frameUsable && load.w != 0.0;
        if (solve) d.AnalyzeContinuousBeam(kBeamStaticLoad, load.w, chain.left, chain.right);
        const bool solved = solve && !d.m_bFrameSolveFailed;
        d.StoreStaticBeamSolution(load.value, solved);
        if (solved) AddEndsOverPads(d, chain, load.value, load.w);
        const int k = load.loadCase;
        for (int i = 0; i < kStationCount; ++i) {
            if (d.StationPastEndBearing(i)) {
                const BeamSection overhang =
                    UniformLoadWithOverhangs(load.w, d.m_dDesignSpan, eL, eR, d.m_adStationX[i]);
                d.m_aMoment[i][k] = overhang.M;
                d.m_aShear[i][k] = overhang.V;
            } else {
                d.UniformLoadAtStation(load.value, solved ? load.w : 0.0, i, d.m_aMoment[i][k],
                                       d.m_aShear[i][k]);
            }
            load.deflection[i][kDeflectionContinuousBeam] =
                d.UniformLoadDeflectionAtStation(load.value, solved ? load.w : 0.0, i);
        }
        if (s != 0) {
            d.m_aSupportEffect[kSupportLeftReaction][k] = d.m_aSpanSummary[s][load.value];
            d.m_aSupportEffect[kSupportRightReaction][k] = d.m_aSpanSummary[s + 1][load.value];
            d.m_aSupportEffect[kSupportLeftRotation][k] = d.m_aSpanEnvelope13[s][0][load.value];
            d.m_aSupportEffect[kSupportRightRotation][k] =
                d.m_aSpanEnvelope13[s][kSpanTenthPoints - 1][load.value];
        }
    }
}

}  // namespace

void CKordelDoc::ComputeLoadEffects() {
    // The span slots of this design count as written from here on: the load-effect and the
    // restraint stages write the span tables of its spans.
    UsedSpanSlots();
    ClearLoadEffectEntries(*this);
    m_nProgressStep = 1;

    // The loads on the girder alone, on one simple span.
    SetReleaseSpanShift(*this);
    GirderDeadLoads girder(*this);
    girder.SelfWeight();
    girder.EndBlocks();
    girder.DeckAndOverlay();
    girder.Diaphragms();
    girder.OtherNonComposite();
    girder.ReportLostRotations();

    // Per-girder barrier and wearing-surface loads.
    ComputeCompositeLineLoads();
    m_nProgressStep = 1;
    ShowProgress();

    // The blank design of File New has no girder section yet: the continuous-beam model is not
    // built for it, and its composite and live load effects are 0 without a word.
    const bool blank = m_dSectionArea == 0.0 && m_nOutlinePointCount == 0;
    // A simple span takes these loads from the simple-span stage, whatever the span number.
    const int s = CurrentSpanSlot();
    if (s == 0 && !blank && m_bContinuous != 0) {
        platform::ShowMessage(
            Format("The current span %d is not one of the %d spans: the composite dead loads "
                   "and the live loads are set to 0 at the stations.",
                   m_nCurrentSpan, m_nSpans));
    }

    // The positive-moment region under a unit load, then the composite dead loads and the live
    // loads on the continuous-beam model. A model that could not be solved is not loaded again.
    if (!blank) AnalyzeContinuousBeam(kBeamStaticLoad, 1.0);
    const bool frameUsable = !blank && !m_bFrameSolveFailed;
    const auto [ia, ib] = PositiveMomentRegion(*this, frameUsable, s);
    CompositeLoadsOnModel(*this, frameUsable);
    ComputeLiveLoadEffects(ia, ib, frameUsable);
    ClearNonFiniteLoadEffects();
}

}  // namespace kordel
