// Simple-span load effects: for a girder that is not continuous, every load that acts after the
// deck is in place (barriers, future wearing surface, other composite load, pedestrian load, and
// the live load of both stored vehicles: lane load, axle train, tandem and the LRFD fatigue
// truck) on the single span between bearings, by closed-form beam formulas and a moving-load
// search over the analysis stations. The results replace those of the continuous-beam model that
// the general load-effect stage wrote.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/liveload/aashto_distribution.h"
#include "engine/liveload/aashto_live_load.h"
#include "engine/liveload/beam_formulas.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

/// Live-load cases that the symmetry step mirrors about mid-span, besides the fatigue truck.
constexpr int kMirroredCases[] = {kCaseLiveLoad, kCaseLiveLoadGoverning, kCaseLiveLoadConcurrent};

/// Pairs of special stations that mirror each other about mid-span (right, left).
constexpr int kMirroredSpecialStations[][2] = {
    {kStationRightBearingFace, kStationLeftBearingFace},
    {kStationRightTransfer, kStationLeftTransfer},
    {kStationRightCritical, kStationLeftCritical},
    {kStationRightDrape, kStationLeftDrape},
};

/// Stations that the moving-load search keeps: the left half and the special stations that the
/// symmetry step leaves alone. Stations 51 to 100 and 105 to 108 take the live loads of their
/// mirror images, and the working entries of the search stay 0 there.
constexpr auto kSearchedStations = [] {
    std::array<int, kStationMidspan + 1 + 4 + (kStationCount - kStationLeftLift)> stations{};
    int n = 0;
    for (int i = kStationLeftBearing; i <= kStationMidspan; ++i) stations[n++] = i;
    for (int i = kStationLeftBearingFace; i <= kStationLeftDrape; ++i) stations[n++] = i;
    for (int i = kStationLeftLift; i < kStationCount; ++i) stations[n++] = i;
    return stations;
}();

/// Positions at which the moving-load search looks for each station: the station itself, but
/// for a searched station right of mid-span (a lifting or shipping support) its mirror image
/// about mid-span. The search keeps the largest positive shear, the shear of the left half; right
/// of mid-span the shear of the largest magnitude is negative and is that of the mirror image
/// with its sign reversed (`mirrored`), the moment the same.
struct SearchPositions {
    double x[kStationCount];       ///< ft from the left support
    bool mirrored[kStationCount];  ///< searched at L - x
};
SearchPositions SearchPositionsOf(const double* stationX, double L) {
    SearchPositions s{};
    for (int i = 0; i < kStationCount; ++i) {
        s.x[i] = stationX[i];
        s.mirrored[i] = i >= kStationLeftLift && PositionBeyond(stationX[i], L / 2.0);
        if (s.mirrored[i]) s.x[i] = L - stationX[i];
    }
    return s;
}

/// True when every load and spacing of `v` that the moving-load search reads is a number.
bool VehicleIsFinite(const LiveLoadVehicle& v, int axles) {
    bool finite = std::isfinite(v.m_dLaneLoad) && std::isfinite(v.m_dLaneMomentLoad) &&
                  std::isfinite(v.m_dLaneShearLoad) && std::isfinite(v.m_dMultiplier);
    for (int a = 0; a < axles; ++a) {
        finite = finite && std::isfinite(v.m_aAxles[a].m_dWeight) &&
                 std::isfinite(v.m_aAxles[a].m_dMinSpacing);
    }
    if (v.m_bIncludeTandem != 0) {
        finite = finite && std::isfinite(v.m_dTandemAxle1) && std::isfinite(v.m_dTandemAxle2) &&
                 std::isfinite(v.m_dTandemSpacing);
    }
    return finite;
}

/// Replaces the right half of the station tables of case `k` by the left half: station 50 + r
/// takes station 50 - r, the moment as it is and the shear with its sign reversed, and likewise
/// the special stations. (0 - V: a shear of 0, past a bearing, stays 0 with no sign.)
void MirrorAboutMidspan(LoadEffectRecord* moment, LoadEffectRecord* shear, int k) {
    for (int r = 1; r <= kStationMidspan; ++r) {
        moment[kStationMidspan + r][k] = moment[kStationMidspan - r][k];
        shear[kStationMidspan + r][k] = 0.0 - shear[kStationMidspan - r][k];
    }
    for (const auto& [right, left] : kMirroredSpecialStations) {
        moment[right][k] = moment[left][k];
        shear[right][k] = 0.0 - shear[left][k];
    }
}

/// The design live-load cases of a vehicle, per girder.
constexpr int kPerGirderCases[] = {kCaseLiveLoad, kCaseLiveLoadGoverning, kCaseLiveLoadConcurrent};

/// Each vehicle envelope entry and the load case it keeps.
constexpr std::pair<int, int> kVehicleEntries[] = {
    {kVehiclePositive, kCaseLiveLoad},
    {kVehicleGoverning, kCaseLiveLoadGoverning},
    {kVehicleConcurrent, kCaseLiveLoadConcurrent},
};

/// No negative live load on a simple span.
void ClearNegativeLiveLoad(CKordelDoc& d) {
    for (int i = 0; i < kStationCount; ++i) {
        d.m_aMoment[i][kCaseLiveLoadNegative] = 0.0;
        d.m_aShear[i][kCaseLiveLoadNegative] = 0.0;
    }
}

/// The vehicle envelopes start empty.
void ClearVehicleEnvelopes(CKordelDoc& d) {
    for (auto* envelope :
         {d.m_aVehicle1Moment, d.m_aVehicle1Shear, d.m_aVehicle2Moment, d.m_aVehicle2Shear}) {
        std::fill(&envelope[0][0], &envelope[0][0] + kStationCount * kVehicleEnvelopeEntries, 0.0);
    }
}

/// A span that is not a positive number carries nothing: the composite dead loads, the live loads
/// (the fatigue truck when it is checked) and the pedestrian load are set to 0, with a word unless
/// the design is the blank one of File New, which has no girder section yet.
void ClearLoadsOfNoSpan(CKordelDoc& d, bool fatigue) {
    if (d.m_dSectionArea != 0.0 || d.m_nOutlinePointCount != 0) {
        platform::ShowMessage(
            Format("The design span is %g ft: the composite dead loads, the live loads and "
                   "the pedestrian load of the simple span are set to 0.",
                   d.m_dDesignSpan));
    }
    for (int k = kCaseBarriers; k <= kCaseLiveLoadConcurrent; ++k) {
        if (k == kCaseRestraintPositive || (k == kCaseFatigue && !fatigue)) continue;
        for (int i = 0; i < kStationCount; ++i) d.m_aMoment[i][k] = d.m_aShear[i][k] = 0.0;
    }
    for (int record : {kSupportLeftReaction, kSupportRightReaction, kSupportLeftRotation,
                       kSupportRightRotation}) {
        for (int k : {kCaseBarriers, kCaseWearingSurface, kCaseOtherComposite}) {
            d.m_aSupportEffect[record][k] = 0.0;
        }
    }
}

/// The composite dead loads (barriers, wearing surface, other composite load) on the girder on
/// its bearings: their moments and shears at the stations, reactions and end rotations, the
/// rotations on the composite section with the strands transformed as the dead-load stresses
/// take them. The deck and what lies on it run to the girder's ends, so the overhangs past the
/// bearings carry these loads too, and the reactions the load on the whole girder, an end over
/// its pad included (as the loads on the girder alone).
void CompositeDeadLoadsOnSpan(CKordelDoc& d) {
    const double L = d.m_dDesignSpan;                                                // ft
    const double eL = OverhangPastBearing(d.m_dEndDistance, d.m_dBearingPadLength);  // ft
    const double eR = OverhangPastBearing(d.m_dEndDistanceRight, d.m_dBearingPadLength);
    const double endL = d.m_dEndDistance;       // ft, the whole end past the left bearing
    const double endR = d.m_dEndDistanceRight;  // ft
    const StationPositions x(d.m_adStationX, kStationCount);
    const bool transformed = d.m_nTransformStrandsMode == kTransformAll ||
                             d.m_nTransformStrandsMode == kTransformAllButLiveLoad;
    const double I =
        d.m_adInertiaAtStation[kStationMidspan][transformed ? kSectionCaseTransformedOverlay
                                                            : kSectionCaseOverlay];  // in4
    const double Ec = d.m_dBeamEc;                                                   // ksi
    const std::pair<int, double> composite[] = {
        {kCaseBarriers, d.m_dBarrierLoad},
        {kCaseWearingSurface, d.m_dWearingSurfaceLoad},
        {kCaseOtherComposite, DeckOf(d).otherComposite},
    };
    bool rotationsLost = false;
    for (const auto& [k, w] : composite) {
        for (int i = 0; i < kStationCount; ++i) {
            const BeamSection section = UniformLoadWithOverhangs(w, L, eL, eR, x[i]);
            d.m_aMoment[i][k] = section.M;
            d.m_aShear[i][k] = section.V;
        }
        d.m_aSupportEffect[kSupportLeftReaction][k] =
            UniformLoadWithOverhangsReaction(w, L, endL, endR);
        d.m_aSupportEffect[kSupportRightReaction][k] =
            UniformLoadWithOverhangsReaction(w, L, endR, endL);
        d.m_aSupportEffect[kSupportLeftRotation][k] =
            UniformLoadWithOverhangsLeftRotation(w, L, eL, eR, Ec, I);
        d.m_aSupportEffect[kSupportRightRotation][k] =
            -UniformLoadWithOverhangsLeftRotation(w, L, eR, eL, Ec, I);
        rotationsLost = rotationsLost || (w != 0.0 && !(Ec * I > 0.0));
    }
    if (rotationsLost) {
        platform::ShowMessage(
            "The girder modulus or the composite section's moment of inertia at mid-span is 0: "
            "the end rotations of the composite dead loads are set to 0.");
    }
}

/// The working cases of a vehicle start at 0 at every station.
void ClearPerLaneCases(CKordelDoc& d) {
    for (int i = 0; i < kStationCount; ++i) {
        for (int k = kCaseLaneWork; k <= kCaseLiveLoad; ++k) {
            d.m_aMoment[i][k] = d.m_aShear[i][k] = 0.0;
        }
    }
}

/// A vehicle with a load or spacing that is not a number gives no live load, with a word.
void RejectNonFiniteVehicle(CKordelDoc& d, const LiveLoadVehicle& vehicle) {
    platform::ShowMessage(
        Format("The vehicle \"%s\" has a load or an axle spacing that is not a number; "
               "its live load on the simple span is set to 0.",
               vehicle.m_strName.c_str()));
    for (int i = 0; i < kStationCount; ++i) {
        for (int k : {kCaseLiveLoadGoverning, kCaseLiveLoadConcurrent}) {
            d.m_aMoment[i][k] = d.m_aShear[i][k] = 0.0;
        }
    }
}

/// The axle train of `vehicle` (its first `axles` axles) moved over the span, per lane.
void AxleTrainOnSpan(StationPositions xs, double L, const LiveLoadVehicle& vehicle, int axles,
                     StationExtremes& truck) {
    double weights[kMaxVehicleAxles];  // kip
    double gaps[kMaxVehicleAxles];     // ft, the minimum spacing to the next axle
    for (int a = 0; a < axles; ++a) {
        weights[a] = vehicle.m_aAxles[a].m_dWeight;
        gaps[a] = vehicle.m_aAxles[a].m_dMinSpacing;
    }
    EnvelopeAxleTrain(xs, L, std::span<const double>(weights, static_cast<size_t>(axles)),
                      std::span<const double>(gaps, static_cast<size_t>(axles)), truck,
                      kSearchedStations);
}

/// The per-lane working cases: the lane load at every station; at the searched stations the axle
/// train, the tandem, and whichever of the two governs (the truck unless the tandem is at least
/// as large) for moment and for shear, each with the other quantity of the same placement.
void StorePerLaneEffects(CKordelDoc& d, const double (&laneM)[kStationCount],
                         const double (&laneV)[kStationCount], const StationExtremes& truck,
                         const StationExtremes& tandem) {
    for (int i = 0; i < kStationCount; ++i) {
        d.m_aMoment[i][kCaseLaneWork] = laneM[i];
        d.m_aShear[i][kCaseLaneWork] = laneV[i];
    }
    for (int i : kSearchedStations) {
        LoadEffectRecord& M = d.m_aMoment[i];
        LoadEffectRecord& S = d.m_aShear[i];
        M[kCaseAxlesWork] = truck.moment[i];
        S[kCaseAxlesWork] = truck.shear[i];
        M[kCaseTandemWork] = tandem.moment[i];
        S[kCaseTandemWork] = tandem.shear[i];

        const bool tandemMoment = tandem.moment[i] >= truck.moment[i];
        M[kCaseTruckWork] = M[kCaseLiveLoadGoverning] =
            tandemMoment ? tandem.moment[i] : truck.moment[i];
        S[kCaseLiveLoadConcurrent] =
            tandemMoment ? tandem.shearWithMoment[i] : truck.shearWithMoment[i];
        const bool tandemShear = tandem.shear[i] >= truck.shear[i];
        S[kCaseTruckWork] = S[kCaseLiveLoadGoverning] =
            tandemShear ? tandem.shear[i] : truck.shear[i];
        M[kCaseLiveLoadConcurrent] =
            tandemShear ? tandem.momentWithShear[i] : truck.momentWithShear[i];
    }
}

/// The governing truck or tandem combined with the lane load by the vehicle's combination code,
/// per girder, at the searched stations: the larger of vehicle and lane ("Truck OR Tandem OR
/// Lane", the lane's values replacing the governing ones where it is the larger), else the lane
/// added to the vehicle. Moments take the allowance of positive moment, shears that of their
/// station.
void CombineWithLanePerGirder(CKordelDoc& d, const LiveLoadVehicle& vehicle) {
    const double m = vehicle.m_dMultiplier;
    const double gM = d.m_dDfMoment;
    const double gV = d.m_dDfShear;
    const double IMM = d.m_dImpactPositiveMoment;
    const double fM = VehicleGirderFactor(m, gM, IMM);
    for (int i : kSearchedStations) {
        LoadEffectRecord& M = d.m_aMoment[i];
        LoadEffectRecord& S = d.m_aShear[i];
        const double IMV = d.m_adImpactAtPoint[i];
        if (vehicle.m_nCombination == kCombineTruckOrTandemOrLane) {
            M[kCaseLiveLoad] = M[kCaseTruckWork];
            if (M[kCaseLaneWork] >= M[kCaseTruckWork]) {
                M[kCaseLiveLoad] = M[kCaseLiveLoadGoverning] = M[kCaseLaneWork];
                S[kCaseLiveLoadConcurrent] = S[kCaseLaneWork];
            }
            S[kCaseLiveLoad] = S[kCaseTruckWork];
            if (S[kCaseLaneWork] >= S[kCaseTruckWork]) {
                S[kCaseLiveLoad] = S[kCaseLiveLoadGoverning] = S[kCaseLaneWork];
                M[kCaseLiveLoadConcurrent] = M[kCaseLaneWork];
            }
            const double fV = VehicleGirderFactor(m, gV, IMV);
            for (int k : kPerGirderCases) {
                M[k] *= fM;
                S[k] *= fV;
            }
        } else {
            // The design case adds the lane to the governing vehicle; the governing and
            // concurrent cases add it to their own values.
            for (int k : kPerGirderCases) {
                const int vehicleCase = k == kCaseLiveLoad ? kCaseTruckWork : k;
                M[k] = VehiclePlusLanePerGirder(m, gM, IMM, M[vehicleCase], M[kCaseLaneWork]);
                S[k] = VehiclePlusLanePerGirder(m, gV, IMV, S[vehicleCase], S[kCaseLaneWork]);
            }
        }
    }
}

/// The fatigue truck per girder at the searched stations.
void FatigueTruckOnSpan(CKordelDoc& d, StationPositions xs, double L) {
    StationExtremes fatigueTruck;
    EnvelopeAxleTrain(xs, L, kFatigueTruckAxles, kFatigueTruckGaps, fatigueTruck,
                      kSearchedStations);
    const double f = FatigueGirderFactor(d.m_dFatigueImpact, d.m_dDfFatigue);
    for (int i : kSearchedStations) {
        d.m_aMoment[i][kCaseFatigue] = fatigueTruck.moment[i] * f;
        d.m_aShear[i][kCaseFatigue] = fatigueTruck.shear[i] * f;
    }
}

/// The right half is the mirror image of the left half, whichever way the vehicle runs; so are
/// the right-half stations searched at their mirror images, whose shears change sign.
void MirrorRightHalf(CKordelDoc& d, const SearchPositions& search, bool fatigue) {
    for (int k : kMirroredCases) MirrorAboutMidspan(d.m_aMoment, d.m_aShear, k);
    if (fatigue) MirrorAboutMidspan(d.m_aMoment, d.m_aShear, kCaseFatigue);
    for (int i : kSearchedStations) {
        if (!search.mirrored[i]) continue;
        for (int k = kCaseLaneWork; k <= kCaseTruckWork; ++k) d.m_aShear[i][k] = -d.m_aShear[i][k];
        for (int k : kMirroredCases) d.m_aShear[i][k] = -d.m_aShear[i][k];
        if (fatigue) d.m_aShear[i][kCaseFatigue] = -d.m_aShear[i][kCaseFatigue];
    }
}

/// The live load of vehicle `v` into its envelopes.
void StoreVehicleEnvelope(CKordelDoc& d, int v) {
    auto& moment = v == 1 ? d.m_aVehicle1Moment : d.m_aVehicle2Moment;
    auto& shear = v == 1 ? d.m_aVehicle1Shear : d.m_aVehicle2Shear;
    for (int i = 0; i < kStationCount; ++i) {
        for (auto [entry, k] : kVehicleEntries) {
            moment[i][entry] = d.m_aMoment[i][k];
            shear[i][entry] = d.m_aShear[i][k];
        }
    }
}

/// Vehicle `v` (1 or 2), when included, on the span: its lane load, axle train, tandem and, when
/// `fatigue`, the fatigue truck, per girder, into the stations and its envelopes.
void VehicleOnSpan(CKordelDoc& d, int v, const SearchPositions& search, bool fatigue) {
    const double L = d.m_dDesignSpan;  // ft
    const LiveLoadVehicle& vehicle = v == 1 ? d.m_recVehicle1 : d.m_recVehicle2;
    if (vehicle.m_bIncluded != 1) return;
    const int axles = std::clamp(vehicle.m_nAxleCount, 0, kMaxVehicleAxles);

    d.m_recCurrentVehicle = vehicle;
    d.ComputeImpactFactors(v);
    ClearPerLaneCases(d);
    if (!VehicleIsFinite(vehicle, axles)) {
        RejectNonFiniteVehicle(d, vehicle);
        return;
    }

    const StationPositions xs(search.x, kStationCount);
    double laneM[kStationCount];  // kip-ft
    double laneV[kStationCount];  // kip
    SimpleSpanLaneLoad(xs, L, vehicle.m_dLaneLoad, vehicle.m_dLaneMomentLoad,
                       vehicle.m_dLaneShearLoad, laneM, laneV);
    StationExtremes truck;
    AxleTrainOnSpan(xs, L, vehicle, axles, truck);
    StationExtremes tandem;
    if (vehicle.m_bIncludeTandem != 0) {
        EnvelopeTandem(xs, L, vehicle.m_dTandemAxle1, vehicle.m_dTandemAxle2,
                       vehicle.m_dTandemSpacing, tandem, kSearchedStations);
    }
    StorePerLaneEffects(d, laneM, laneV, truck, tandem);
    CombineWithLanePerGirder(d, vehicle);
    if (fatigue) FatigueTruckOnSpan(d, xs, L);
    MirrorRightHalf(d, search, fatigue);
    StoreVehicleEnvelope(d, v);
}

/// The two vehicles combined by the design's combination mode: the one of the larger positive
/// moment and, apart, the one of the larger shear magnitude, each with its concurrent value; the
/// permit vehicle (vehicle 2) in one lane with vehicle 1 in the others; or vehicle 1 alone.
void CombineVehicles(CKordelDoc& d) {
    switch (VehicleCombinationInUse(d)) {
        case kCombineGoverning:
            for (int i = 0; i < kStationCount; ++i) {
                const bool moment1 = d.m_aVehicle1Moment[i][kVehiclePositive] >
                                     d.m_aVehicle2Moment[i][kVehiclePositive];
                const double* M = moment1 ? d.m_aVehicle1Moment[i] : d.m_aVehicle2Moment[i];
                const double* Mv = moment1 ? d.m_aVehicle1Shear[i] : d.m_aVehicle2Shear[i];
                d.m_aMoment[i][kCaseLiveLoad] = M[kVehiclePositive];
                d.m_aMoment[i][kCaseLiveLoadGoverning] = M[kVehicleGoverning];
                d.m_aShear[i][kCaseLiveLoadConcurrent] = Mv[kVehicleConcurrent];
                const bool shear1 = std::abs(d.m_aVehicle1Shear[i][kVehiclePositive]) >
                                    std::abs(d.m_aVehicle2Shear[i][kVehiclePositive]);
                const double* S = shear1 ? d.m_aVehicle1Shear[i] : d.m_aVehicle2Shear[i];
                const double* Sm = shear1 ? d.m_aVehicle1Moment[i] : d.m_aVehicle2Moment[i];
                d.m_aShear[i][kCaseLiveLoad] = S[kVehiclePositive];
                d.m_aShear[i][kCaseLiveLoadGoverning] = S[kVehicleGoverning];
                d.m_aMoment[i][kCaseLiveLoadConcurrent] = Sm[kVehicleConcurrent];
            }
            break;
        case kCombineOverload: {
            const double ZM = PermitOneLaneZ(d.m_anDfOneLaneLeverFlags[kDfFamilyMoment] != 0);
            const double ZV = PermitOneLaneZ(d.m_anDfOneLaneLeverFlags[kDfFamilyShear] != 0);
            for (int i = 0; i < kStationCount; ++i) {
                for (auto [entry, k] : kVehicleEntries) {
                    d.m_aMoment[i][k] = LrfdPermitWithTrafficEffect(
                        d.m_aVehicle2Moment[i][entry], d.m_aVehicle1Moment[i][entry], d.m_dDfMoment,
                        d.m_adDfMomentByLanes[kDfOneLane], d.m_adDfMomentByLanes[kDfLanesAsSet],
                        ZM);
                    d.m_aShear[i][k] = LrfdPermitWithTrafficEffect(
                        d.m_aVehicle2Shear[i][entry], d.m_aVehicle1Shear[i][entry], d.m_dDfShear,
                        d.m_adDfShearByLanes[kDfOneLane], d.m_adDfShearByLanes[kDfLanesAsSet], ZV);
                }
            }
            break;
        }
        case kCombineNotCombined:
            for (int i = 0; i < kStationCount; ++i) {
                for (auto [entry, k] : kVehicleEntries) {
                    d.m_aMoment[i][k] = d.m_aVehicle1Moment[i][entry];
                    d.m_aShear[i][k] = d.m_aVehicle1Shear[i][entry];
                }
            }
            break;
        default:
            break;
    }
}

/// The pedestrian load on the span, per girder without factors. Like the vehicles it is a live
/// load on the span between the bearings: a station past a bearing gets none of it.
void PedestrianLoadOnSpan(CKordelDoc& d) {
    const double L = d.m_dDesignSpan;  // ft
    const StationPositions x(d.m_adStationX, kStationCount);
    for (int i = 0; i < kStationCount; ++i) {
        const bool onSpan = !PositionBefore(x[i], 0.0) && !PositionBeyond(x[i], L);
        d.m_aMoment[i][kCasePedestrian] =
            onSpan ? UniformLoadMoment(d.m_dPedestrianLoad, L, x[i]) : 0.0;
        d.m_aShear[i][kCasePedestrian] =
            onSpan ? UniformLoadShear(d.m_dPedestrianLoad, L, x[i]) : 0.0;
    }
}
}  // namespace

void CKordelDoc::ComputeSimpleSpanLoadEffects() {
    const double L = m_dDesignSpan;  // ft
    const bool fatigue = DesignCode().IsLrfd() && m_bFatigueOneTruck == 1;

    ClearNegativeLiveLoad(*this);
    ComputeCompositeLineLoads();
    // The permit-vehicle combination divides the envelopes by the factors they were distributed
    // with: the one-lane factors are set up before any vehicle is distributed.
    if (VehicleCombinationInUse(*this) == kCombineOverload) UseSingleLaneFactors();
    ClearVehicleEnvelopes(*this);
    if (!(L > 0.0) || !std::isfinite(L)) {
        ClearLoadsOfNoSpan(*this, fatigue);
        return;
    }

    CompositeDeadLoadsOnSpan(*this);
    const SearchPositions search = SearchPositionsOf(m_adStationX, L);
    for (int v : {1, 2}) VehicleOnSpan(*this, v, search, fatigue);
    CombineVehicles(*this);
    PedestrianLoadOnSpan(*this);
    ClearNonFiniteLoadEffects();
}

}  // namespace kordel
