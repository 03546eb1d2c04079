// The live-load half of the load-effect stage: the moving-load envelopes of the continuous-beam
// model for the two stored vehicles turned into design live loads per girder (two design trucks
// and the lowboy for negative moment, truck or tandem, the lane load by the vehicle's combination
// code, distribution factors, dynamic load allowance and the live-load multiplier), at the
// stations of the girder being designed that the envelopes hold at their own places (a continuous
// girder's hundredth points and special stations between the tenth points) and interpolated to
// the others; then, on every run, the combination of the two vehicles, the fatigue truck and the
// pedestrian load.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/unit_conversions.h"
#include "engine/liveload/aashto_distribution.h"
#include "engine/liveload/aashto_live_load.h"
#include "engine/liveload/beam_formulas.h"

namespace kordel {

namespace {

constexpr int kLastTenth = kSpanTenthPoints - 1;

/// A moment closer to zero than this takes the impact of positive moment.
constexpr double kNegativeMoment = -0.0001;  // kip-ft
/// A shear closer to zero than this takes the lane load of positive shear.
constexpr double kNegativeShear = -0.0001;  // kip

/// Name of the LRFD design vehicle that takes two design trucks for negative moment.
constexpr const char* kHl93 = "HL-93";

/// The span tables of one set: the working tables of the stage, or the copies of one vehicle.
struct SpanTableSet {
    SpanEnvelope* M;   ///< moment, kip-ft
    SpanEnvelope* S;   ///< shear, kip
    SpanEnvelope* Mc;  ///< moment with the shear extreme of the same value, kip-ft
    SpanEnvelope* Vc;  ///< shear with the moment extreme of the same value, kip
    SpanEnvelope* R;   ///< rotation, radian
    SpanEnvelope* D;   ///< deflection, in
};

SpanTableSet WorkingTables(CKordelDoc& d) {
    return {d.m_aSpanEnvelope1, d.m_aSpanEnvelope2,  d.m_aSpanEnvelope3,
            d.m_aSpanEnvelope4, d.m_aSpanEnvelope13, d.m_aSpanEnvelope14};
}

/// The copies of vehicle 1 (`vehicle` 1) or vehicle 2.
SpanTableSet VehicleTables(CKordelDoc& d, int vehicle) {
    if (vehicle == 1) {
        return {d.m_aSpanEnvelope5, d.m_aSpanEnvelope6,  d.m_aSpanEnvelope7,
                d.m_aSpanEnvelope8, d.m_aSpanEnvelope16, d.m_aSpanEnvelope15};
    }
    return {d.m_aSpanEnvelope9,  d.m_aSpanEnvelope10, d.m_aSpanEnvelope11,
            d.m_aSpanEnvelope12, d.m_aSpanEnvelope18, d.m_aSpanEnvelope17};
}

// The value ranges are template arguments and each run of values is written out as single
// assignments: a few vector stores per tenth point, where a length known only at run time (or a
// loop the compiler turns back into one) costs a string instruction or a library call for every
// tenth point of every span slot.

/// Values `first + I...` of `to` set from `value(v)`.
template <int first, class Value, std::size_t... I>
void AssignRun(double* to, Value value, std::index_sequence<I...>) {
    ((to[first + static_cast<int>(I)] = value(first + static_cast<int>(I))), ...);
}

/// Sets values `first` to `last` of every tenth point of span slots 0 to `slots` of `table` to 0.
template <int first, int last>
void ClearValues(SpanEnvelope* table, int slots) {
    for (int p = 0; p <= slots; ++p) {
        for (auto& point : table[p]) {
            AssignRun<first>(
                point, [](int) { return 0.0; }, std::make_index_sequence<last - first + 1>());
        }
    }
}

/// Copies values `first` to `last` of every tenth point of span slots 0 to `slots` from `from`
/// to `to`.
template <int first, int last>
void CopyValues(const SpanEnvelope* from, SpanEnvelope* to, int slots) {
    for (int p = 0; p <= slots; ++p) {
        for (int t = 0; t < kSpanTenthPoints; ++t) {
            const double* source = from[p][t];
            AssignRun<first>(
                to[p][t], [source](int v) { return source[v]; },
                std::make_index_sequence<last - first + 1>());
        }
    }
}

/// The one of `a` and `b` of the larger magnitude; ties take `b`.
double LargerMagnitude(double a, double b) {
    return std::abs(a) > std::abs(b) ? a : b;
}

/// Value `value` of the live-load span table `table` at station `i`: the vehicles and the
/// pedestrians are on the spans, so a station on the overhang past a bearing at an end of the
/// chain gets 0.
double LiveLoadAtStation(const CKordelDoc& d, const SpanEnvelope* table, int value, int i) {
    return d.StationPastEndBearing(i) ? 0.0 : d.SpanTableAtStation(table, value, i);
}

/// One point's records of the span tables, each [SpanEnvelopeValue]: moment, shear, the moment
/// with the shear extreme and the shear with the moment extreme, rotation and deflection.
struct PointRecords {
    double* M;
    double* S;
    double* Mc;
    double* Vc;
    double* R;
    double* D;
};

/// No support region: a point of the positive-moment region.
constexpr int kNoSupportRegion = -1;

/// Where a point lies, as the factors of its live load ask: in the left half of its span (where
/// a negative moment takes the allowance of the left support region), in the negative-moment
/// region of a support (where a negative moment takes the distribution factor of that region:
/// DfSupportRegion, or kNoSupportRegion), and the station whose allowance its shear takes.
struct PointPlace {
    bool leftHalf;
    int supportRegion;
    int shearStation;
};

/// Of a factor for the current span `inSpan` and the factors of its two support regions
/// `regions` [DfSupportRegion], the one a negative moment at `place` takes.
double NegativeMomentRegionFactor(double inSpan, const double (&regions)[kDfSupportRegionCount],
                                  const PointPlace& place) {
    return place.supportRegion == kNoSupportRegion ? inSpan : regions[place.supportRegion];
}

/// The span-table records of the stations a continuous girder's moving-load analysis envelopes
/// at their own places, as the span tables' of a tenth point (SpanTableSet). Kept from one
/// analysis to the next, as a block of this size on the stack or allocated each time would be
/// faulted in afresh; each analysis clears them first.
struct StationRecords {
    StationEnvelope M, S, Mc, Vc, R, D;
};

/// The moving-load envelopes of one vehicle turned into the span tables and the per-girder
/// design live loads of the current vehicle. A station between two tenth points of the current
/// span of a continuous girder (a hundredth point or a special station), which the moving-load
/// analysis envelopes at its own place (m_anStationEnveloped), goes through the same steps in
/// records of its own and takes its live loads from them.
class VehicleLiveLoad {
  public:
    /// `regionStart` and `regionEnd` are the first and the last station of the positive-moment
    /// region of the current span.
    VehicleLiveLoad(CKordelDoc& doc, int regionStart, int regionEnd)
        : d(doc),
          T(WorkingTables(doc)),
          spans(std::clamp(doc.m_nSpans, 0, kMaxSpans)),
          slots(doc.UsedSpanSlots()),
          ia(regionStart),
          ib(regionEnd),
          station(Records()) {
        std::memset(&station, 0, sizeof station);
    }

    /// Moving-load case `c` of m_aMovingLoadEnvelope into values `value` (maximum) and
    /// `value` + 1 (minimum) of the span tables and the support reactions, and of the special
    /// stations' records from m_aMovingLoadAtStation.
    void CopyCase(int c, int value) {
        for (int p = 1; p <= spans; ++p) {
            for (int t = 0; t < kSpanTenthPoints; ++t) {
                CopyCaseAt(TenthPoint(p, t), value, [&](int table) {
                    return d.m_aMovingLoadEnvelope[table][p][t][c][kMovingLoadValue];
                });
            }
        }
        for (int j : EnvelopedStations()) {
            CopyCaseAt(StationPoint(j), value,
                       [&](int table) { return d.m_aMovingLoadAtStation[table][j][c]; });
        }
        for (int k = 1; k <= spans + 1; ++k) {
            d.m_aSpanSummary[k][value] = d.m_aFrameSupportEnvelope[k][kReactionBoundMax][c];
            d.m_aSpanSummary[k][value + 1] = d.m_aFrameSupportEnvelope[k][kReactionBoundMin][c];
        }
    }

    /// Two design trucks at 90 percent with 90 percent of the lane load where they give the
    /// larger negative moment, and at interior supports where they give the larger reaction,
    /// than the truck or the tandem (the lowboy among them, ApplyLowboy first) with the whole
    /// lane load: each case compared as it acts, its vehicle with the dynamic load allowance.
    /// The two trucks then take the truck's place, which Govern keeps, as they exceed the tandem;
    /// the shear that goes with the two-truck moment replaces the truck's.
    /// AASHTO LRFD 6th ed. Art. 3.6.1.3.1
    void ApplyTwoTrucks() {
        for (int p = 1; p <= spans; ++p) {
            for (int t = 0; t < kSpanTenthPoints; ++t) {
                ApplyTwoTrucksAt(TenthPoint(p, t), NegativeMomentIM(TenthPlace(t)),
                                 d.m_aMovingLoadEnvelope[kEnvMinMoment][p][t][kMovingTwoTrucks]
                                                        [kMovingLoadValue],
                                 d.m_aMovingLoadEnvelope[kEnvShearAtMinMoment][p][t]
                                                        [kMovingTwoTrucks][kMovingLoadValue]);
            }
        }
        for (int j : EnvelopedStations()) {
            ApplyTwoTrucksAt(StationPoint(j), NegativeMomentIM(StationPlace(j)),
                             d.m_aMovingLoadAtStation[kEnvMinMoment][j][kMovingTwoTrucks],
                             d.m_aMovingLoadAtStation[kEnvShearAtMinMoment][j][kMovingTwoTrucks]);
        }
        for (int k = 2; k <= spans; ++k) {
            double* R = d.m_aSpanSummary[k];
            const double two = d.m_aFrameSupportEnvelope[k][kReactionBoundMax][kMovingTwoTrucks];
            const double oneVehicle = std::max(R[kSpanTruckMax], R[kSpanTandemMax]);
            if (TwoTrucksGovernReaction(oneVehicle, R[kSpanLaneMax], two, ReactionIM())) {
                R[kSpanTruckMax] = two;
                R[kSpanLaneMax] *= kTwoTruckLaneFactor;
            }
        }
    }

    /// The lowboy where it gives a larger negative moment than the tandem (with its shear), and
    /// a larger interior reaction. Caltrans Amendments to AASHTO LRFD, CA 3.6.1.3.1
    void ApplyLowboy() {
        for (int p = 1; p <= spans; ++p) {
            for (int t = 0; t < kSpanTenthPoints; ++t) {
                ApplyLowboyAt(
                    TenthPoint(p, t),
                    d.m_aMovingLoadEnvelope[kEnvMinMoment][p][t][kMovingLowboy][kMovingLoadValue],
                    d.m_aMovingLoadEnvelope[kEnvShearAtMinMoment][p][t][kMovingLowboy]
                                           [kMovingLoadValue]);
            }
        }
        for (int j : EnvelopedStations()) {
            ApplyLowboyAt(StationPoint(j),
                          d.m_aMovingLoadAtStation[kEnvMinMoment][j][kMovingLowboy],
                          d.m_aMovingLoadAtStation[kEnvShearAtMinMoment][j][kMovingLowboy]);
        }
        for (int k = 2; k <= spans; ++k) {
            const double low = d.m_aFrameSupportEnvelope[k][kReactionBoundMax][kMovingLowboy];
            d.m_aSpanSummary[k][kSpanTandemMax] =
                std::max(d.m_aSpanSummary[k][kSpanTandemMax], low);
        }
    }

    /// The fatigue truck, unfactored, into values 22 and 23 and into the copies of vehicle 1.
    void StoreFatigueTruck() {
        CopyCase(kMovingFatigue, kSpanFatigueMax);
        const SpanTableSet V = VehicleTables(d, 1);
        const std::pair<const SpanEnvelope*, SpanEnvelope*> copies[] = {
            {T.M, V.M}, {T.S, V.S}, {T.Mc, V.Mc}, {T.Vc, V.Vc}, {T.D, V.D}, {T.R, V.R}};
        for (const auto& [from, to] : copies) {
            CopyValues<kSpanFatigueMax, kSpanFatigueMin>(from, to, slots);
        }
        for (int k = 0; k < kMaxSupportSlots; ++k) {
            d.m_aSpanMaxReaction1[k][kSpanFatigueMax] = d.m_aSpanSummary[k][kSpanFatigueMax];
            d.m_aSpanMaxReaction1[k][kSpanFatigueMin] = d.m_aSpanSummary[k][kSpanFatigueMin];
        }
        for (int i : EnvelopedStations()) {
            for (int value : {kSpanFatigueMax, kSpanFatigueMin}) {
                d.m_aStationFatigueMoment[i][value] = station.M[i][value];
                d.m_aStationFatigueShear[i][value] = station.S[i][value];
            }
        }
    }

    /// Truck or tandem, whichever governs, with the values that go with it.
    void Govern() {
        for (int p = 1; p <= spans; ++p) {
            for (int t = 0; t < kSpanTenthPoints; ++t) GovernAt(TenthPoint(p, t));
        }
        for (int j : EnvelopedStations()) GovernAt(StationPoint(j));
        for (int k = 1; k <= spans + 1; ++k) {
            double* R = d.m_aSpanSummary[k];
            R[kSpanGoverningMax] = std::max(R[kSpanTruckMax], R[kSpanTandemMax]);
            R[kSpanGoverningMin] = std::min(R[kSpanTruckMin], R[kSpanTandemMin]);
        }
    }

    /// The lane load combined with the governing vehicle by `code`, per girder with the
    /// distribution factors, dynamic load allowance and multiplier `m`. A code other than
    /// "Truck OR Tandem OR Lane" adds the lane load to the vehicle.
    /// AASHTO LRFD 6th ed. Art. 3.6.1.3.1; AASHTO Standard Specifications 17th ed. Art. 3.7.1.2
    void CombineLane(int code, double m) {
        auto combine = [&](const PointRecords& r, const PointPlace& place) {
            if (code == kCombineTruckOrTandemOrLane) {
                CombineTruckOrLane(r, place, m);
            } else {
                CombineTruckPlusLane(r, place, m);
            }
        };
        for (int p = 1; p <= spans; ++p) {
            for (int t = 0; t < kSpanTenthPoints; ++t) combine(TenthPoint(p, t), TenthPlace(t));
        }
        for (int j : EnvelopedStations()) combine(StationPoint(j), StationPlace(j));
        const double IMr = ReactionIM();
        for (int k = 1; k <= spans + 1; ++k) {
            double* R = d.m_aSpanSummary[k];
            const double g = ReactionFactor(k);
            if (code == kCombineTruckOrTandemOrLane) {
                const double f = VehicleGirderFactor(m, g, IMr);
                R[kSpanDesignMax] = f * std::max(R[kSpanGoverningMax], R[kSpanLaneMax]);
                R[kSpanDesignMin] = f * std::min(R[kSpanGoverningMin], R[kSpanLaneMin]);
            } else {
                R[kSpanDesignMax] =
                    VehiclePlusLanePerGirder(m, g, IMr, R[kSpanGoverningMax], R[kSpanLaneMax]);
                R[kSpanDesignMin] =
                    VehiclePlusLanePerGirder(m, g, IMr, R[kSpanGoverningMin], R[kSpanLaneMin]);
            }
        }
    }

    /// The design live load of the current span at the stations and in the end records. The
    /// vehicles drive on the spans: a station on the overhang past a bearing at an end of the
    /// chain gets none of it. A special station enveloped at its own place takes its own records.
    void StoreStations() {
        const int s = d.CurrentSpanSlot();
        if (s == 0) return;
        for (int i = 0; i < kStationCount; ++i) {
            const bool own = i < kEnvelopedStations && d.m_anStationEnveloped[i] == 1;
            auto at = [&](const SpanEnvelope* table, const StationEnvelope& records, int value) {
                return own ? records[i][value] : LiveLoadAtStation(d, table, value, i);
            };
            d.m_aMoment[i][kCaseLiveLoad] = at(T.M, station.M, kSpanDesignMax);
            d.m_aMoment[i][kCaseLiveLoadNegative] = at(T.M, station.M, kSpanDesignMin);
            d.m_aMoment[i][kCaseLiveLoadGoverning] = at(T.M, station.M, kSpanValue15);
            d.m_aMoment[i][kCaseLiveLoadConcurrent] = at(T.M, station.M, kSpanValue16);
            d.m_aShear[i][kCaseLiveLoad] = at(T.S, station.S, kSpanDesignMax);
            d.m_aShear[i][kCaseLiveLoadNegative] = at(T.S, station.S, kSpanDesignMin);
            d.m_aShear[i][kCaseLiveLoadGoverning] = at(T.S, station.S, kSpanValue15);
            d.m_aShear[i][kCaseLiveLoadConcurrent] = at(T.S, station.S, kSpanValue16);
        }
        StoreEndRotations(kSpanDesignMax, kCaseLiveLoad);
        StoreEndRotations(kSpanDesignMin, kCaseLiveLoadNegative);
        LoadEffectRecord& left = d.m_aSupportEffect[kSupportLeftReaction];
        LoadEffectRecord& right = d.m_aSupportEffect[kSupportRightReaction];
        for (auto [value, k] : {std::pair{kSpanDesignMax, kCaseLiveLoad},
                                std::pair{kSpanDesignMin, kCaseLiveLoadNegative}}) {
            left[k] = std::max(left[k], d.m_aSpanSummary[s][value]);
            right[k] = std::max(right[k], d.m_aSpanSummary[s + 1][value]);
        }
    }

    /// Rotation `value` at the ends of the current span into end records 5 and 6 of load case
    /// `k`, when larger in magnitude than what they hold (both vehicles are enveloped).
    void StoreEndRotations(int value, int k) {
        const int s = d.CurrentSpanSlot();
        if (s == 0) return;
        double& left = d.m_aSupportEffect[kSupportLeftRotation][k];
        double& right = d.m_aSupportEffect[kSupportRightRotation][k];
        const double atLeft = T.R[s][0][value];
        const double atRight = T.R[s][kLastTenth][value];
        if (std::abs(atLeft) > std::abs(left)) left = atLeft;
        if (std::abs(atRight) > std::abs(right)) right = atRight;
    }

    /// Values 3 to 17 of the span tables and the reactions, and the station entries, into the
    /// copies and envelopes of vehicle `vehicle`.
    void CopyToVehicle(int vehicle) {
        const SpanTableSet V = VehicleTables(d, vehicle);
        const std::pair<const SpanEnvelope*, SpanEnvelope*> copies[] = {
            {T.M, V.M}, {T.S, V.S}, {T.Mc, V.Mc}, {T.Vc, V.Vc}, {T.D, V.D}, {T.R, V.R}};
        for (const auto& [from, to] : copies)
            CopyValues<kSpanLaneMax, kSpanValue17>(from, to, slots);
        auto& reactions = vehicle == 1 ? d.m_aSpanMaxReaction1 : d.m_aSpanMaxReaction2;
        for (int k = 0; k < kMaxSupportSlots; ++k) {
            std::copy(d.m_aSpanSummary[k] + kSpanLaneMax, d.m_aSpanSummary[k] + kSpanValue17 + 1,
                      reactions[k] + kSpanLaneMax);
        }
        auto& moment = vehicle == 1 ? d.m_aVehicle1Moment : d.m_aVehicle2Moment;
        auto& shear = vehicle == 1 ? d.m_aVehicle1Shear : d.m_aVehicle2Shear;
        for (int i = 0; i < kStationCount; ++i) {
            for (auto [entry, k] : kEnvelopeCases) {
                moment[i][entry] = d.m_aMoment[i][k];
                shear[i][entry] = d.m_aShear[i][k];
            }
        }
    }

    /// The load case behind each entry of a vehicle envelope.
    static constexpr std::pair<int, int> kEnvelopeCases[] = {
        {kVehiclePositive, kCaseLiveLoad},
        {kVehicleNegative, kCaseLiveLoadNegative},
        {kVehicleGoverning, kCaseLiveLoadGoverning},
        {kVehicleConcurrent, kCaseLiveLoadConcurrent},
    };

    /// Tenth point t of any span, placed as the current span's tenth point t (station 10 t).
    PointPlace TenthPlace(int t) const {
        const int i = kLastTenth * t;
        return {t <= kLastTenth / 2, SupportRegionAt(d.m_adStationX[i]), i};
    }

    /// Station i in the current span, as TenthPlace places a tenth point.
    PointPlace StationPlace(int i) const {
        const int s = d.CurrentSpanSlot();
        const double* x = d.m_adStationX;
        const double X = x[i] + d.m_adGirderOffsetLeft[s] + d.m_adPadOffsetLeft[s];  // ft in span
        return {!PositionBeyond(X, d.m_adSpanLength[s] / 2.0), SupportRegionAt(x[i]), i};
    }

  private:
    /// The negative-moment region a point at `x` (ft, as m_adStationX) lies in: that of the left
    /// support before the first station of the positive-moment region, of the right support
    /// beyond its last, else none. Every factor of a support region asks this, so that a span
    /// symmetric under its loads gives the same negative moment at mirrored points.
    int SupportRegionAt(double x) const {
        if (PositionBefore(x, d.m_adStationX[ia])) return kDfLeft;
        if (PositionBeyond(x, d.m_adStationX[ib])) return kDfRight;
        return kNoSupportRegion;
    }

    PointRecords TenthPoint(int p, int t) const {
        return {T.M[p][t], T.S[p][t], T.Mc[p][t], T.Vc[p][t], T.R[p][t], T.D[p][t]};
    }

    /// The records of station i; it has no rotation or deflection of its own, which its records
    /// keep apart.
    PointRecords StationPoint(int i) {
        return {station.M[i],  station.S[i], station.Mc[i],
                station.Vc[i], station.R[i], station.D[i]};
    }

    /// The stations the moving-load analysis enveloped at their own places.
    std::vector<int> EnvelopedStations() const {
        std::vector<int> stations;
        for (int i = 0; i < kEnvelopedStations; ++i) {
            if (d.m_anStationEnveloped[i] == 1) stations.push_back(i);
        }
        return stations;
    }

    static StationRecords& Records() {
        thread_local StationRecords records;
        return records;
    }

    /// One case's maximum and minimum, read by `env(MovingLoadTable)`, into values `value` and
    /// `value` + 1 of point `r`.
    template <class Envelope>
    static void CopyCaseAt(const PointRecords& r, int value, Envelope env) {
        r.M[value] = env(kEnvMaxMoment);
        r.M[value + 1] = env(kEnvMinMoment);
        r.Vc[value] = env(kEnvShearAtMaxMoment);
        r.Vc[value + 1] = env(kEnvShearAtMinMoment);
        r.S[value] = env(kEnvMaxShear);
        r.S[value + 1] = env(kEnvMinShear);
        r.Mc[value] = env(kEnvMomentAtMaxShear);
        r.Mc[value + 1] = env(kEnvMomentAtMinShear);
        r.D[value] = kInchesPerFoot * env(kEnvMaxDeflection);
        r.D[value + 1] = kInchesPerFoot * env(kEnvMinDeflection);
        r.R[value] = env(kEnvMaxRotation);
        r.R[value + 1] = env(kEnvMinRotation);
    }

    /// Two trucks of least moment `X` with shear `Xv` at point `r`, where they govern with the
    /// allowance `IM` of negative moment there.
    static void ApplyTwoTrucksAt(const PointRecords& r, double IM, double X, double Xv) {
        double* M = r.M;
        const double oneVehicle = std::min(M[kSpanTruckMin], M[kSpanTandemMin]);
        if (TwoTrucksGovernNegativeMoment(oneVehicle, M[kSpanLaneMin], X, IM)) {
            M[kSpanTruckMin] = X;
            r.Vc[kSpanTruckMin] = Xv;
            M[kSpanLaneMin] *= kTwoTruckLaneFactor;
            r.Mc[kSpanLaneMin] *= kTwoTruckLaneFactor;
        }
    }

    /// The lowboy of least moment `low` with shear `lowV` at point `r`, where it governs.
    static void ApplyLowboyAt(const PointRecords& r, double low, double lowV) {
        if (r.M[kSpanTandemMin] > low) {
            r.M[kSpanTandemMin] = low;
            r.Vc[kSpanTandemMin] = lowV;
        }
    }

    static void GovernAt(const PointRecords& r) {
        GovernPair(r.M, r.Vc, r.S);
        GovernPair(r.S, r.Mc, r.M);
        for (double* v : {r.R, r.D}) {
            v[kSpanGoverningMax] = std::max(v[kSpanTruckMax], v[kSpanTandemMax]);
            v[kSpanGoverningMin] = std::min(v[kSpanTruckMin], v[kSpanTandemMin]);
        }
    }

    /// Truck or tandem for table `v` (moment or shear) with the concurrent table `c` (of the
    /// other quantity) and the other quantity's own table `o`, which takes into its value 16
    /// the value concurrent with the governing one.
    static void GovernPair(double* v, double* c, double* o) {
        const int iMax = v[kSpanTandemMax] < v[kSpanTruckMax] ? kSpanTruckMax : kSpanTandemMax;
        v[kSpanGoverningMax] = v[iMax];
        v[kSpanValue15] = v[kSpanGoverningMax];
        o[kSpanValue16] = c[iMax];
        c[kSpanGoverningMax] = c[iMax];
        const int iMin = v[kSpanTandemMin] > v[kSpanTruckMin] ? kSpanTruckMin : kSpanTandemMin;
        v[kSpanGoverningMin] = v[iMin];
        c[kSpanGoverningMin] = c[iMin];
        if (std::abs(v[kSpanValue15]) < std::abs(v[kSpanGoverningMin])) {
            v[kSpanValue15] = v[kSpanGoverningMin];
            o[kSpanValue16] = c[iMin];
        }
    }

    /// Allowance on a moment `x` at a point placed at `place`: negative moment (the left support
    /// region in the left half of the span, the right one in the right half) below -0.0001
    /// kip-ft, else positive moment.
    double IM(double x, const PointPlace& place) const {
        return x < kNegativeMoment ? NegativeMomentIM(place) : d.m_dImpactPositiveMoment;
    }

    /// Allowance on a negative moment at a point placed at `place`: that of the left support
    /// region in the left half of the span, of the right one in the right half.
    double NegativeMomentIM(const PointPlace& place) const {
        return place.leftHalf ? d.m_dImpactNegativeMomentLeft : d.m_dImpactNegativeMomentRight;
    }

    /// Allowance on the support reactions: that of shear at the left bearing, which every
    /// station carries alike under LRFD.
    double ReactionIM() const { return d.m_adImpactAtPoint[kStationLeftBearing]; }

    /// Moment factor of the negative moments at a point: the support-region factor outside the
    /// positive-moment region of the current span.
    double NegativeMomentFactor(const PointPlace& place) const {
        return NegativeMomentRegionFactor(d.m_dDfMoment, d.m_adDfMomentLeftRight, place);
    }

    /// Shear factor of the reaction of support k.
    double ReactionFactor(int k) const {
        return d.DesignCode().IsLrfd() ? d.m_adDfShearAtBearing[k] : d.m_dDfShear;
    }

    void CombineTruckPlusLane(const PointRecords& r, const PointPlace& place, double m) {
        double* M = r.M;
        double* S = r.S;
        double* R = r.R;
        double* D = r.D;
        const double g = d.m_dDfMoment;
        const double gn = NegativeMomentFactor(place);
        const double gv = d.m_dDfShear;
        const double IMv = d.m_adImpactAtPoint[place.shearStation];
        const double IMmax = IM(M[kSpanGoverningMax], place);
        const double IMmin = IM(M[kSpanGoverningMin], place);

        M[kSpanDesignMax] =
            VehiclePlusLanePerGirder(m, g, IMmax, M[kSpanGoverningMax], M[kSpanLaneMax]);
        R[kSpanDesignMax] =
            VehiclePlusLanePerGirder(m, g, IMmax, R[kSpanGoverningMax], R[kSpanLaneMax]);
        D[kSpanDesignMax] =
            VehiclePlusLanePerGirder(m, g, IMmax, D[kSpanGoverningMax], D[kSpanLaneMax]);
        D[kSpanValue14] = VehicleGirderFactor(m, g, IMmax) * D[kSpanGoverningMax];
        D[kSpanValue16] = LaneGirderFactor(m, g) * D[kSpanLaneMax];

        M[kSpanDesignMin] =
            VehiclePlusLanePerGirder(m, gn, IMmin, M[kSpanGoverningMin], M[kSpanLaneMin]);
        R[kSpanDesignMin] =
            VehiclePlusLanePerGirder(m, gn, IMmin, R[kSpanGoverningMin], R[kSpanLaneMin]);
        D[kSpanDesignMin] =
            VehiclePlusLanePerGirder(m, gn, IMmin, D[kSpanGoverningMin], D[kSpanLaneMin]);
        D[kSpanValue15] = VehicleGirderFactor(m, gn, IMmin) * D[kSpanGoverningMin];
        D[kSpanValue17] = LaneGirderFactor(m, gn) * D[kSpanLaneMin];

        S[kSpanDesignMax] =
            VehiclePlusLanePerGirder(m, gv, IMv, S[kSpanGoverningMax], S[kSpanLaneMax]);
        S[kSpanDesignMin] =
            VehiclePlusLanePerGirder(m, gv, IMv, S[kSpanGoverningMin], S[kSpanLaneMin]);

        // The governing moment with its shear: the lane load, the factor and the allowance of
        // the moment's sign, as for the design moments above.
        const bool negative15 = M[kSpanValue15] < kNegativeMoment;
        const int lane15 = negative15 ? kSpanLaneMin : kSpanLaneMax;
        M[kSpanValue15] = VehiclePlusLanePerGirder(
            m, negative15 ? gn : g, IM(M[kSpanValue15], place), M[kSpanValue15], M[lane15]);
        S[kSpanValue16] = VehiclePlusLanePerGirder(m, gv, IMv, S[kSpanValue16], S[lane15]);
        // The governing shear with its moment: each with the lane load of its own sign.
        const bool negative16 = M[kSpanValue16] < kNegativeMoment;
        const int lane16 = negative16 ? kSpanLaneMin : kSpanLaneMax;
        M[kSpanValue16] = VehiclePlusLanePerGirder(
            m, negative16 ? gn : g, IM(M[kSpanValue16], place), M[kSpanValue16], M[lane16]);
        const int laneS15 = S[kSpanValue15] < kNegativeShear ? kSpanLaneMin : kSpanLaneMax;
        S[kSpanValue15] = VehiclePlusLanePerGirder(m, gv, IMv, S[kSpanValue15], S[laneS15]);
    }

    void CombineTruckOrLane(const PointRecords& r, const PointPlace& place, double m) {
        double* M = r.M;
        double* S = r.S;
        double* R = r.R;
        double* D = r.D;
        double* Mc = r.Mc;
        double* Vc = r.Vc;

        // The larger of vehicle and lane, each way, with the governing values of step 8 replaced
        // when the lane gives the larger magnitude.
        auto choose = [](double* v, double* c, double* o) {
            const int iMax =
                v[kSpanGoverningMax] < v[kSpanLaneMax] ? kSpanLaneMax : kSpanGoverningMax;
            v[kSpanDesignMax] = v[iMax];
            v[kSpanValue15] = v[kSpanDesignMax];
            o[kSpanValue16] = c[iMax];
            const int iMin =
                v[kSpanGoverningMin] > v[kSpanLaneMin] ? kSpanLaneMin : kSpanGoverningMin;
            v[kSpanDesignMin] = v[iMin];
            if (std::abs(v[kSpanValue15]) < std::abs(v[kSpanDesignMin])) {
                v[kSpanValue15] = v[kSpanDesignMin];
                o[kSpanValue16] = c[iMin];
            }
        };
        choose(M, Vc, S);
        choose(S, Mc, M);
        for (double* v : {R, D}) {
            v[kSpanDesignMax] = std::max(v[kSpanGoverningMax], v[kSpanLaneMax]);
            v[kSpanDesignMin] = std::min(v[kSpanGoverningMin], v[kSpanLaneMin]);
        }
        D[kSpanValue14] = D[kSpanGoverningMax];
        D[kSpanValue16] = D[kSpanLaneMax];
        D[kSpanValue15] = D[kSpanGoverningMin];
        D[kSpanValue17] = D[kSpanLaneMin];

        const double g = d.m_dDfMoment;
        const double gn = NegativeMomentFactor(place);
        const double gv = d.m_dDfShear;
        const double fMax = VehicleGirderFactor(m, g, IM(M[kSpanDesignMax], place));
        const double fMin = VehicleGirderFactor(m, gn, IM(M[kSpanDesignMin], place));
        for (double* v :
             {&M[kSpanDesignMax], &R[kSpanDesignMax], &D[kSpanDesignMax], &D[kSpanValue14]}) {
            *v *= fMax;
        }
        D[kSpanValue16] *= LaneGirderFactor(m, g);
        for (double* v :
             {&M[kSpanDesignMin], &R[kSpanDesignMin], &D[kSpanDesignMin], &D[kSpanValue15]}) {
            *v *= fMin;
        }
        D[kSpanValue17] *= LaneGirderFactor(m, gn);
        const double fv = VehicleGirderFactor(m, gv, d.m_adImpactAtPoint[place.shearStation]);
        for (int value : {kSpanDesignMax, kSpanDesignMin, kSpanValue15, kSpanValue16}) {
            S[value] *= fv;
        }
        for (int value : {kSpanValue15, kSpanValue16}) {
            const double gm = M[value] < kNegativeMoment ? gn : g;
            M[value] *= VehicleGirderFactor(m, gm, IM(M[value], place));
        }
    }

    CKordelDoc& d;
    SpanTableSet T;
    int spans;
    int slots;  ///< the span slots the tables may hold values in: 0 to this one
    int ia;  ///< first station of the positive-moment region of the current span
    int ib;  ///< last station of that region
    StationRecords& station;  ///< the records of the stations enveloped at their own places
};

/// The moving-load results start at 0 in the span slots of the design: the values of the live
/// loads and the fatigue truck in the span tables and the reactions, the vehicle envelopes, and
/// the special stations' own envelopes.
void ClearMovingLoadResults(CKordelDoc& d) {
    const int slots = d.UsedSpanSlots();
    for (SpanEnvelope* table :
         {d.m_aSpanEnvelope1, d.m_aSpanEnvelope2, d.m_aSpanEnvelope4, d.m_aSpanEnvelope5,
          d.m_aSpanEnvelope6, d.m_aSpanEnvelope7, d.m_aSpanEnvelope8, d.m_aSpanEnvelope9,
          d.m_aSpanEnvelope10, d.m_aSpanEnvelope11, d.m_aSpanEnvelope12, d.m_aSpanEnvelope14,
          d.m_aSpanEnvelope15, d.m_aSpanEnvelope16, d.m_aSpanEnvelope17, d.m_aSpanEnvelope18}) {
        ClearValues<kSpanLaneMax, kSpanFatigueMin>(table, slots);
    }
    for (auto* reactions : {d.m_aSpanSummary, d.m_aSpanMaxReaction1, d.m_aSpanMaxReaction2}) {
        for (int k = 0; k < kMaxSupportSlots; ++k) {
            AssignRun<kSpanLaneMax>(
                reactions[k], [](int) { return 0.0; },
                std::make_index_sequence<kSpanFatigueMin - kSpanLaneMax + 1>());
        }
    }
    for (auto* envelope :
         {d.m_aVehicle1Moment, d.m_aVehicle1Shear, d.m_aVehicle2Moment, d.m_aVehicle2Shear}) {
        std::fill(&envelope[0][0], &envelope[0][0] + kStationCount * kVehicleEnvelopeEntries, 0.0);
    }
    std::fill(std::begin(d.m_anStationEnveloped), std::end(d.m_anStationEnveloped), 0);
    std::fill(&d.m_aMovingLoadAtStation[0][0][0],
              &d.m_aMovingLoadAtStation[0][0][0] + sizeof d.m_aMovingLoadAtStation / sizeof(double),
              0.0);
    for (StationEnvelope* table : {&d.m_aStationFatigueMoment, &d.m_aStationFatigueShear})
        std::fill(&(*table)[0][0], &(*table)[0][0] + kEnvelopedStations * kSpanEnvelopeValues, 0.0);
}

/// The moving-load analysis of vehicle `v` (1 or 2), when it is included and the model can be
/// solved, turned into its design live load per girder: the two design trucks of the LRFD
/// design vehicle and the lowboy where they govern, the fatigue truck once, truck or tandem with
/// the lane load by the vehicle's code, at the stations and into the vehicle's copies.
void MovingLoadsOfVehicle(CKordelDoc& d, VehicleLiveLoad& live, int v, bool modelUsable,
                          bool lrfd) {
    const LiveLoadVehicle& vehicle = v == 1 ? d.m_recVehicle1 : d.m_recVehicle2;
    d.m_recCurrentVehicle = vehicle;
    d.ComputeImpactFactors(v);
    if (vehicle.m_bIncluded != 1 || !modelUsable) return;

    d.AnalyzeContinuousBeam(kBeamMovingLoads, 0.0);
    d.m_bLoadEffectsDirty = 0;
    live.CopyCase(kMovingLane, kSpanLaneMax);
    live.CopyCase(kMovingTruck, kSpanTruckMax);
    live.CopyCase(kMovingTandem, kSpanTandemMax);
    // The lowboy first: the two trucks are held against the one vehicle that governs alone.
    if (d.m_bCheckLowboy != 0) live.ApplyLowboy();
    if (lrfd && vehicle.m_strName == kHl93) live.ApplyTwoTrucks();
    if (lrfd && d.m_bFatigueTruckPending == 1) {
        d.m_bFatigueTruckPending = 0;
        live.StoreFatigueTruck();
    }
    live.Govern();
    live.CombineLane(vehicle.m_nCombination, vehicle.m_dMultiplier);
    live.StoreStations();
    live.CopyToVehicle(v);
}

/// Vehicle `v`'s envelope entries at station `i`: of moment or of shear.
const double* EnvelopeAt(const CKordelDoc& d, int v, bool moment, int i) {
    if (v == 1) return moment ? d.m_aVehicle1Moment[i] : d.m_aVehicle1Shear[i];
    return moment ? d.m_aVehicle2Moment[i] : d.m_aVehicle2Shear[i];
}

/// The larger of the two vehicles at every station and tenth point: the larger positive and
/// negative moments, the shears and the governing moment and shear of the larger magnitude, each
/// governing value with its concurrent one.
void GoverningVehicle(CKordelDoc& d) {
    for (int i = 0; i < kStationCount; ++i) {
        const double* M1 = EnvelopeAt(d, 1, true, i);
        const double* M2 = EnvelopeAt(d, 2, true, i);
        const double* S1 = EnvelopeAt(d, 1, false, i);
        const double* S2 = EnvelopeAt(d, 2, false, i);
        d.m_aMoment[i][kCaseLiveLoad] = std::max(M1[kVehiclePositive], M2[kVehiclePositive]);
        d.m_aMoment[i][kCaseLiveLoadNegative] =
            std::min(M1[kVehicleNegative], M2[kVehicleNegative]);
        d.m_aShear[i][kCaseLiveLoad] = LargerMagnitude(S1[kVehiclePositive], S2[kVehiclePositive]);
        d.m_aShear[i][kCaseLiveLoadNegative] =
            LargerMagnitude(S1[kVehicleNegative], S2[kVehicleNegative]);
        // The governing moment of either sign, by its magnitude like the shear.
        const bool moment1 = std::abs(M1[kVehicleGoverning]) > std::abs(M2[kVehicleGoverning]);
        d.m_aMoment[i][kCaseLiveLoadGoverning] = (moment1 ? M1 : M2)[kVehicleGoverning];
        d.m_aShear[i][kCaseLiveLoadConcurrent] = (moment1 ? S1 : S2)[kVehicleConcurrent];
        const bool shear1 = std::abs(S1[kVehicleGoverning]) > std::abs(S2[kVehicleGoverning]);
        d.m_aShear[i][kCaseLiveLoadGoverning] = (shear1 ? S1 : S2)[kVehicleGoverning];
        d.m_aMoment[i][kCaseLiveLoadConcurrent] = (shear1 ? M1 : M2)[kVehicleConcurrent];
    }
    const SpanTableSet T = WorkingTables(d);
    const SpanTableSet V1 = VehicleTables(d, 1);
    const SpanTableSet V2 = VehicleTables(d, 2);
    for (int p = 1; p <= std::clamp(d.m_nSpans, 0, kMaxSpans); ++p) {
        for (int t = 0; t < kSpanTenthPoints; ++t) {
            T.M[p][t][kSpanDesignMax] =
                std::max(V1.M[p][t][kSpanDesignMax], V2.M[p][t][kSpanDesignMax]);
            T.M[p][t][kSpanDesignMin] =
                std::min(V1.M[p][t][kSpanDesignMin], V2.M[p][t][kSpanDesignMin]);
            for (int value : {kSpanDesignMax, kSpanDesignMin}) {
                T.S[p][t][value] = LargerMagnitude(V1.S[p][t][value], V2.S[p][t][value]);
            }
        }
    }
}

/// Vehicle 2 as the permit vehicle in one lane with vehicle 1 in the others, at every station and
/// tenth point.
void PermitWithTraffic(CKordelDoc& d) {
    const double ZM = PermitOneLaneZ(d.m_anDfOneLaneLeverFlags[kDfFamilyMoment] != 0);
    const double ZV = PermitOneLaneZ(d.m_anDfOneLaneLeverFlags[kDfFamilyShear] != 0);
    auto momentRule = [&](double E1, double E2) {
        return LrfdPermitWithTrafficEffect(E2, E1, d.m_dDfMoment, d.m_adDfMomentByLanes[kDfOneLane],
                                           d.m_adDfMomentByLanes[kDfLanesAsSet], ZM);
    };
    auto shearRule = [&](double E1, double E2) {
        return LrfdPermitWithTrafficEffect(E2, E1, d.m_dDfShear, d.m_adDfShearByLanes[kDfOneLane],
                                           d.m_adDfShearByLanes[kDfLanesAsSet], ZV);
    };
    for (int i = 0; i < kStationCount; ++i) {
        for (auto [entry, k] : VehicleLiveLoad::kEnvelopeCases) {
            d.m_aMoment[i][k] =
                momentRule(EnvelopeAt(d, 1, true, i)[entry], EnvelopeAt(d, 2, true, i)[entry]);
            d.m_aShear[i][k] =
                shearRule(EnvelopeAt(d, 1, false, i)[entry], EnvelopeAt(d, 2, false, i)[entry]);
        }
    }
    const SpanTableSet T = WorkingTables(d);
    const SpanTableSet V1 = VehicleTables(d, 1);
    const SpanTableSet V2 = VehicleTables(d, 2);
    for (int p = 1; p <= std::clamp(d.m_nSpans, 0, kMaxSpans); ++p) {
        for (int t = 0; t < kSpanTenthPoints; ++t) {
            for (int value : {kSpanDesignMax, kSpanDesignMin}) {
                T.M[p][t][value] = momentRule(V1.M[p][t][value], V2.M[p][t][value]);
                T.S[p][t][value] = shearRule(V1.S[p][t][value], V2.S[p][t][value]);
            }
        }
    }
}

/// Vehicle 1 alone, at every station and tenth point.
void FirstVehicleOnly(CKordelDoc& d) {
    for (int i = 0; i < kStationCount; ++i) {
        for (auto [entry, k] : VehicleLiveLoad::kEnvelopeCases) {
            d.m_aMoment[i][k] = d.m_aVehicle1Moment[i][entry];
            d.m_aShear[i][k] = d.m_aVehicle1Shear[i][entry];
        }
    }
    const SpanTableSet T = WorkingTables(d);
    const SpanTableSet V1 = VehicleTables(d, 1);
    for (int p = 1; p <= std::clamp(d.m_nSpans, 0, kMaxSpans); ++p) {
        for (int t = 0; t < kSpanTenthPoints; ++t) {
            for (int value : {kSpanDesignMax, kSpanDesignMin}) {
                T.M[p][t][value] = V1.M[p][t][value];
                T.S[p][t][value] = V1.S[p][t][value];
            }
        }
    }
}

/// The two vehicles combined by the design's combination mode.
void CombineVehicleEnvelopes(CKordelDoc& d) {
    switch (VehicleCombinationInUse(d)) {
        case kCombineGoverning:
            GoverningVehicle(d);
            break;
        case kCombineOverload:
            PermitWithTraffic(d);
            break;
        case kCombineNotCombined:
            FirstVehicleOnly(d);
            break;
        default:
            break;
    }
}

/// The fatigue truck per girder from the unfactored values kept with vehicle 1, so that a run
/// without the moving-load analysis factors them once again: the moments, rotations and
/// deflections with the fatigue factor (the negative ones in a support's negative-moment region,
/// as `live` places a point, with that of the region), the shears with the shear factor, the
/// reactions as the design reactions; then at the stations and the ends of the current span.
void FatigueTruckPerGirderStep(CKordelDoc& d, VehicleLiveLoad& live, bool lrfd) {
    const SpanTableSet T = WorkingTables(d);
    const SpanTableSet V1 = VehicleTables(d, 1);
    const int spans = std::clamp(d.m_nSpans, 0, kMaxSpans);
    const double IMF = d.m_dFatigueImpact;
    for (int p = 1; p <= spans; ++p) {
        for (int t = 0; t < kSpanTenthPoints; ++t) {
            const double gF = NegativeMomentRegionFactor(d.m_dDfFatigue, d.m_adDfFatigueLeftRight,
                                                         live.TenthPlace(t));
            for (auto [from, to] :
                 {std::pair{V1.M, T.M}, std::pair{V1.R, T.R}, std::pair{V1.D, T.D}}) {
                to[p][t][kSpanFatigueMax] =
                    FatigueTruckPerGirder(from[p][t][kSpanFatigueMax], IMF, d.m_dDfFatigue);
                to[p][t][kSpanFatigueMin] =
                    FatigueTruckPerGirder(from[p][t][kSpanFatigueMin], IMF, gF);
            }
            for (int value : {kSpanFatigueMax, kSpanFatigueMin}) {
                T.S[p][t][value] = FatigueTruckPerGirder(V1.S[p][t][value], IMF, d.m_dDfShear);
            }
        }
    }
    const double IMr = 1.0 + d.m_adImpactAtPoint[kStationLeftBearing];
    const double m = d.m_recCurrentVehicle.m_dMultiplier;
    for (int k = 1; k <= spans + 1; ++k) {
        const double gr = lrfd ? d.m_adDfShearAtBearing[k] : d.m_dDfShear;
        for (int value : {kSpanFatigueMax, kSpanFatigueMin}) {
            d.m_aSpanSummary[k][value] = d.m_aSpanMaxReaction1[k][value] * m * gr * IMr;
        }
    }
    if (d.CurrentSpanSlot() == 0) return;
    for (int i = 0; i < kStationCount; ++i) {
        d.m_aMoment[i][kCaseFatigue] = LiveLoadAtStation(d, T.M, kSpanFatigueMax, i);
        d.m_aMoment[i][kCaseFatigueNegative] = LiveLoadAtStation(d, T.M, kSpanFatigueMin, i);
        d.m_aShear[i][kCaseFatigue] = LiveLoadAtStation(d, T.S, kSpanFatigueMax, i);
        d.m_aShear[i][kCaseFatigueNegative] = LiveLoadAtStation(d, T.S, kSpanFatigueMin, i);
    }
    // A station enveloped at its own place: its own fatigue truck, with the factors of its place
    // as a tenth point takes those of its own.
    for (int i = 0; i < kEnvelopedStations; ++i) {
        if (d.m_anStationEnveloped[i] != 1) continue;
        const double gF = NegativeMomentRegionFactor(d.m_dDfFatigue, d.m_adDfFatigueLeftRight,
                                                     live.StationPlace(i));
        const double* M = d.m_aStationFatigueMoment[i];
        const double* S = d.m_aStationFatigueShear[i];
        d.m_aMoment[i][kCaseFatigue] =
            FatigueTruckPerGirder(M[kSpanFatigueMax], IMF, d.m_dDfFatigue);
        d.m_aMoment[i][kCaseFatigueNegative] = FatigueTruckPerGirder(M[kSpanFatigueMin], IMF, gF);
        d.m_aShear[i][kCaseFatigue] = FatigueTruckPerGirder(S[kSpanFatigueMax], IMF, d.m_dDfShear);
        d.m_aShear[i][kCaseFatigueNegative] =
            FatigueTruckPerGirder(S[kSpanFatigueMin], IMF, d.m_dDfShear);
    }
    live.StoreEndRotations(kSpanFatigueMax, kCaseFatigue);
    live.StoreEndRotations(kSpanFatigueMin, kCaseFatigueNegative);
}

/// The pedestrian load on every span, per girder without factors, on the model when it can be
/// solved; at the stations (by the load's statics between the tenth points) and the ends of the
/// current span.
// AASHTO LRFD 6th ed. Art. 3.6.1.6
void PedestrianLoadOnSpans(CKordelDoc& d, bool modelUsable) {
    const SpanTableSet T = WorkingTables(d);
    const double wp = d.m_dPedestrianLoad;  // klf
    const bool solve = modelUsable && wp != 0.0;
    if (solve) d.AnalyzeContinuousBeam(kBeamStaticLoad, wp);
    const bool solved = solve && !d.m_bFrameSolveFailed;
    d.StoreStaticBeamSolution(kSpanPedestrian, solved);
    for (int i = 0; i < kStationCount; ++i) {
        double& M = d.m_aMoment[i][kCasePedestrian];
        double& V = d.m_aShear[i][kCasePedestrian];
        M = V = 0.0;
        if (!d.StationPastEndBearing(i))
            d.UniformLoadAtStation(kSpanPedestrian, solved ? wp : 0.0, i, M, V);
    }
    const int s = d.CurrentSpanSlot();
    if (s == 0) return;
    d.m_aSupportEffect[kSupportLeftReaction][kCasePedestrian] =
        d.m_aSpanSummary[s][kSpanPedestrian];
    d.m_aSupportEffect[kSupportRightReaction][kCasePedestrian] =
        d.m_aSpanSummary[s + 1][kSpanPedestrian];
    d.m_aSupportEffect[kSupportLeftRotation][kCasePedestrian] = T.R[s][0][kSpanPedestrian];
    d.m_aSupportEffect[kSupportRightRotation][kCasePedestrian] =
        T.R[s][kLastTenth][kSpanPedestrian];
}

/// The live-load deflection of each vehicle at the stations of the current span, for the
/// deflection criterion. The downward (minimum) envelope of the moving-load model, which carries
/// the composite girder (Ec, I of the final composite section) and kept the lane part and the
/// vehicle part of the design minimum apart: the vehicle (truck or tandem, whichever deflects
/// more) with its distribution factor, dynamic load allowance and multiplier, the lane load with
/// its distribution factor and multiplier, and no allowance. The criterion combines them itself
/// (truck alone; lane plus 25 percent of the truck), so the two are stored separately. Downward
/// is negative, in. A vehicle that is not included, or a model that could not be solved, leaves
/// its tables cleared and gives 0.
// AASHTO LRFD 6th ed. Art. 2.5.2.6.2, 3.6.1.3.2
void StoreVehicleDeflections(CKordelDoc& d) {
    for (int v = 1; v <= kDeflectionVehicles; ++v) {
        const SpanTableSet V = VehicleTables(d, v);
        auto& deflection = d.m_adVehicleDeflection[v - 1];
        for (int i = 0; i < kStationCount; ++i) {
            const bool onSpan = i <= kStationRightBearing;
            deflection[kVehicleDeflLane][i] =
                onSpan ? d.SpanTableAtStation(V.D, kSpanValue17, i) : 0.0;
            deflection[kVehicleDeflTruck][i] =
                onSpan ? d.SpanTableAtStation(V.D, kSpanValue15, i) : 0.0;
        }
    }
}

}  // namespace

void CKordelDoc::ComputeLiveLoadEffects(int ia, int ib, bool modelUsable) {
    const bool lrfd = DesignCode().IsLrfd();
    VehicleLiveLoad live(*this, ia, ib);

    // The permit-vehicle combination divides the envelopes by the factors they were distributed
    // with: the one-lane factors are set up before any vehicle is distributed.
    if (VehicleCombinationInUse(*this) == kCombineOverload) UseSingleLaneFactors();

    // The moving-load analysis, while the inputs that change it have changed.
    if (m_bLoadEffectsDirty != 0) {
        ClearMovingLoadResults(*this);
        m_bFatigueTruckPending = m_bFatigueOneTruck;
        for (int v : {1, 2}) MovingLoadsOfVehicle(*this, live, v, modelUsable, lrfd);
    }

    // On every run: the two vehicles combined, the fatigue truck per girder, the pedestrian
    // load and the deflection of each vehicle.
    CombineVehicleEnvelopes(*this);
    if (lrfd && m_bFatigueOneTruck == 1) FatigueTruckPerGirderStep(*this, live, lrfd);
    PedestrianLoadOnSpans(*this, modelUsable);
    StoreVehicleDeflections(*this);
}

}  // namespace kordel
