// The invariants of an analysed girder (girder_invariants.h), each a short function over the
// result members, asked in the header's order; the first broken one is named.
#include "engine/checks/girder_invariants.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "document/agreement_rules.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/core/strand_force.h"
#include "engine/liveload/beam_formulas.h"
#include "platform/host.h"
#include "platform/text_format.h"

namespace kordel {

namespace {

using Broken = std::optional<BrokenInvariant>;

/// Two results of different arithmetic that should be equal agree within this share of the
/// larger (and within kAbsolute of each other, for values near 0).
constexpr double kRelative = 1e-9;
constexpr double kAbsolute = 1e-9;

/// Positions along the girder and heights in the section within this of a limit are at it: the
/// stations are reached by different arithmetic than the ends they are held to.
constexpr double kLengthTolerance = 1e-6;  // ft or in

bool Near(double a, double b, double tolerance = kRelative) {
    return std::fabs(a - b) <= tolerance * std::max({std::fabs(a), std::fabs(b), 1.0}) ||
           std::fabs(a - b) <= kAbsolute;
}

/// `a` at most `b`, to round-off.
bool AtMost(double a, double b) {
    return a <= b || Near(a, b);
}

/// The break of `invariant` by `value`, at `station` of `d` (-1 for none).
BrokenInvariant Break(const CKordelDoc& d, std::string invariant, double value, int station = -1) {
    BrokenInvariant b;
    b.invariant = std::move(invariant);
    b.value = value;
    b.station = station;
    if (station >= 0 && station < kStationCount) b.x = d.m_adStationX[station];
    return b;
}

// ---- Every number finite ------------------------------------------------------------------------

/// A block of results: `count` doubles from `first`, `perStation` of them for each station in
/// turn (0 where the block is not by station).
struct ResultBlock {
    const char* name;
    const double* first;
    std::size_t count;
    std::size_t perStation;
};

template <std::size_t N>
ResultBlock ByStation(const char* name, const double (&a)[N]) {
    static_assert(N == kStationCount);
    return {name, a, N, 1};
}
template <std::size_t N, std::size_t M>
ResultBlock ByStation(const char* name, const double (&a)[N][M]) {
    static_assert(N == kStationCount);
    return {name, &a[0][0], N * M, M};
}
template <std::size_t N>
ResultBlock Whole(const char* name, const double (&a)[N]) {
    return {name, a, N, 0};
}

/// Whether every value of `block` is finite, looked at as bits with no branch a value, so that
/// the values are taken several at a time; where one is not, the caller looks for it. A value is
/// not finite where its exponent bits are all set: adding one to the lowest of them then carries
/// into the sign bit.
bool AllFinite(const ResultBlock& block) {
    constexpr std::uint64_t kExponent = 0x7FF0000000000000u;
    constexpr std::uint64_t kExponentOne = 0x0010000000000000u;
    constexpr std::uint64_t kSign = 0x8000000000000000u;
    std::uint64_t notFinite = 0;
    for (std::size_t j = 0; j < block.count; ++j) {
        const auto bits = std::bit_cast<std::uint64_t>(block.first[j]);
        notFinite |= ((bits & kExponent) + kExponentOne) & kSign;
    }
    return notFinite == 0;
}

Broken NonFinite(const CKordelDoc& d) {
    static_assert(sizeof(LoadEffectRecord) == sizeof(double) * kLoadEffectFields);
    static_assert(sizeof(LoadCaseStress) == sizeof(double) * kStressCaseCount * kSectionFibreCount);
    static_assert(sizeof(ServiceStress) ==
                  sizeof(double) * kServiceCombinationCount * kServiceStressEntryCount);
    const ResultBlock blocks[] = {
        ByStation("station position", d.m_adStationX),
        ByStation("section area", d.m_adAreaAtStation),
        ByStation("section centroid", d.m_adCentroidAtStation),
        ByStation("section inertia", d.m_adInertiaAtStation),
        ByStation("section modulus", d.m_adSectionModulusAtStation),
        ByStation("web width", d.m_adWebWidthAtStation),
        ByStation("net section area", d.m_adNetAreaAtStation),
        ByStation("net section centroid", d.m_adNetCentroidAtStation),
        ByStation("net section inertia", d.m_adNetInertiaAtStation),
        ByStation("net section modulus", d.m_adNetModulusAtStation),
        {"moment", &d.m_aMoment[0][0], kStationCount * kLoadEffectFields, kLoadEffectFields},
        {"shear", &d.m_aShear[0][0], kStationCount * kLoadEffectFields, kLoadEffectFields},
        {"support reaction", &d.m_aSupportEffect[0][0], kSupportEffectRecords * kLoadEffectFields,
         0},
        {"load-case stress", &d.m_aLoadCaseStress[0][0][0],
         kStationCount * kStressCaseCount * kSectionFibreCount,
         kStressCaseCount * kSectionFibreCount},
        {"service stress", &d.m_aServiceStress[0][0][0],
         kStationCount * kServiceCombinationCount * kServiceStressEntryCount,
         kServiceCombinationCount * kServiceStressEntryCount},
        ByStation("anchored jacking force", d.m_adJackingForceAtStation),
        ByStation("strand centroid", d.m_adStrandCgAtStation),
        ByStation("strand eccentricity", d.m_adStrandEccentricity),
        ByStation("force after release", d.m_adPrestressForceRelease),
        ByStation("effective prestress", d.m_adEffectivePrestress),
        ByStation("prestress stress", d.m_aPrestressStress),
        Whole("total loss", d.m_adTotalLoss),
        Whole("relaxation loss", d.m_adLossRelaxation),
        Whole("elastic shortening", d.m_adLossElasticShortening),
        Whole("creep loss", d.m_adLossCreep),
        Whole("detailed loss", d.m_adLossDetailed),
        Whole("second-stage loss", d.m_adLossSecondStage),
        Whole("strand force summary", d.m_adStrandForceSummary),
        Whole("final strand stress", d.m_adStrandStressFinal),
        ByStation("tendon force", d.m_adPtForce),
        ByStation("tendon centroid", d.m_adPtCg),
        ByStation("tendon force at post-tensioning", d.m_adPtEffForce1),
        ByStation("tendon force at final", d.m_adPtEffForce2),
        ByStation("tendon stress", d.m_aPtStress),
        Whole("tendon loss", d.m_adPtTotalLoss),
        Whole("tendon friction and anchor set", d.m_adPtFrictionAnchorSet),
        ByStation("factored moment", d.m_aMuFlexure),
        ByStation("factored shear", d.m_adVu),
        ByStation("nominal flexural resistance", d.m_aFlexureMn),
        ByStation("flexural resistance", d.m_aFlexureMr),
        ByStation("cracking moment", d.m_aFlexureMcr),
        ByStation("shear width bv", d.m_adShearBv),
        ByStation("shear depth dv", d.m_adShearDv),
        ByStation("concrete shear resistance", d.m_adShearVc),
        ByStation("stirrup shear resistance", d.m_adShearVsProvided),
        Whole("camber summary", d.m_adCamberSummary),
        Whole("deflection summary", d.m_adDeflectionSummary),
    };
    for (const ResultBlock& block : blocks) {
        if (AllFinite(block)) continue;
        for (std::size_t j = 0; j < block.count; ++j) {
            const double v = block.first[j];
            if (std::isfinite(v)) continue;
            const int station = block.perStation > 0 ? static_cast<int>(j / block.perStation) : -1;
            return Break(d, std::string(block.name) + " finite", v, station);
        }
    }
    // The detensioning tables the report prints: each stage cut and each critical section.
    if (ChecksDetensioning(d)) {
        const int stages = std::clamp(d.m_nStrandGroupCount, 0, kMaxStrandGroups);
        const int sections = std::clamp(d.m_nDetensionSections, 0, kMaxDetensionSections);
        for (int table : {kDetensionBottom, kDetensionTop}) {
            for (int p = 0; p < stages; ++p) {
                for (int i = 0; i < sections; ++i) {
                    const double v = d.m_aDetensionStress[table][p][i];
                    if (!std::isfinite(v)) return Break(d, "detensioning stress finite", v);
                }
            }
        }
    }
    const double singles[] = {
        d.m_dDfMoment,    d.m_dDfShear,          d.m_dDfFatigue,           d.m_dCompositeHeight,
        d.m_dEndDistance, d.m_dEndDistanceRight, d.m_dStrandStressJacking, d.m_dStrandArea,
        d.m_dBeamWeight,  d.m_dDeckWeight,       d.m_dOverlayWeight,       d.m_dBeamEc,
        d.m_dBeamEci,     d.m_dTransferLength,   d.m_dLossShrinkage,
    };
    for (const double s : singles) {
        if (!std::isfinite(s)) return Break(d, "every result finite", s);
    }
    return std::nullopt;
}

// ---- Stations ---------------------------------------------------------------------------------

/// Pairs of stations, the left one at or before the right one.
struct StationPair {
    int left;
    int right;
    const char* what;
};

Broken StationsOutOfPlace(const CKordelDoc& d) {
    const double* x = d.m_adStationX;
    const double L = d.m_dDesignSpan;  // ft
    for (int i = 1; i < kHundredthStations; ++i) {
        if (!(x[i] > x[i - 1]))
            return Break(d, "hundredth points in order along the span", x[i], i);
    }
    if (!Near(x[kStationRightBearing], L))
        return Break(d, "station 100 at the right bearing", x[kStationRightBearing],
                     kStationRightBearing);
    // On the girder: from its left end, eL left of the left bearing, to its right end; a station
    // is matched to the girder's ends as every check matches a section (PositionOnGirder).
    const double from = -d.m_dEndDistance - kLengthTolerance;
    const double to = L + d.m_dEndDistanceRight + kLengthTolerance;
    if (!(from <= 0.0 + kLengthTolerance))
        return Break(d, "the left bearing on the girder", d.m_dEndDistance);
    if (!(to >= L - kLengthTolerance))
        return Break(d, "the right bearing on the girder", d.m_dEndDistanceRight);
    const bool handling = ChecksHandling(d);
    const bool draped = IsDraped(d);
    for (int i = 0; i < kStationCount; ++i) {
        const bool handlingStation = i >= kStationLeftLift && i <= kStationRightShip;
        const bool drapeStation = i == kStationLeftDrape || i == kStationRightDrape;
        if ((handlingStation && !handling) || (drapeStation && !draped)) continue;
        if (!PositionOnGirder(x[i] + d.m_dEndDistance, d.m_dGirderLength))
            return Break(d, "station on the girder", x[i], i);
    }
    std::vector<StationPair> pairs = {
        {kStationLeftBearingFace, kStationRightBearingFace, "bearing faces in order"},
        {kStationLeftTransfer, kStationRightTransfer, "transfer points in order"},
        {kStationLeftCritical, kStationRightCritical, "critical sections for shear in order"},
    };
    if (draped) pairs.push_back({kStationLeftDrape, kStationRightDrape, "drape points in order"});
    if (OverhangsReleaseSupports(d))
        pairs.push_back({kStationLeftRelease, kStationRightRelease, "release supports in order"});
    if (handling) {
        pairs.push_back({kStationLeftLift, kStationRightLift, "lifting points in order"});
        pairs.push_back({kStationLeftShip, kStationRightShip, "shipping supports in order"});
    }
    for (const StationPair& p : pairs) {
        if (!AtMost(x[p.left], x[p.right])) return Break(d, p.what, x[p.left], p.left);
    }
    const double face = x[kStationLeftBearingFace];
    if (!(face >= 0.0 && AtMost(face, L / 2)))
        return Break(d, "the bearing face within the span's left half", face,
                     kStationLeftBearingFace);
    return std::nullopt;
}

// ---- Sections ---------------------------------------------------------------------------------

bool CompositeCase(int c) {
    return c == kSectionCaseDeck || c == kSectionCaseOverlay || c == kSectionCaseTransformedDeck ||
           c == kSectionCaseTransformedOverlay;
}

Broken SectionNoGirder(const CKordelDoc& d) {
    const double h = d.m_dSectionHeight;  // in
    if (!(h > 0)) return Break(d, "girder height above 0", h);
    if (!(d.m_dSectionArea > 0)) return Break(d, "girder area above 0", d.m_dSectionArea);
    if (!(d.m_dSectionIxx > 0)) return Break(d, "girder inertia above 0", d.m_dSectionIxx);
    // Entered, or worked out from an outline; a section given by its properties alone may have
    // none, and the report says what the stability cannot tell without it.
    if (WeakAxisKnown(d) && !(d.m_dSectionIyy > 0))
        return Break(d, "weak-axis inertia Iyy above 0", d.m_dSectionIyy);
    const double hc = d.m_dCompositeHeight;  // in
    if (!AtMost(h, hc)) return Break(d, "height with the deck at least the girder's", hc);
    const bool composite = d.m_bCompositeDeck != 0;
    for (int i = 0; i < kStationCount; ++i) {
        for (int c = 0; c < kSectionCaseCount; ++c) {
            const double A = d.m_adAreaAtStation[i][c];
            const double I = d.m_adInertiaAtStation[i][c];
            const double yb = d.m_adCentroidAtStation[i][c];
            if (!(A > 0)) return Break(d, "section area above 0", A, i);
            if (!(I > 0)) return Break(d, "section inertia above 0", I, i);
            // A section with the deck reaches the deck's top; without a composite deck the deck
            // cases hold the deck as a load on the girder, and their centroid may rise into it.
            const double top = CompositeCase(c) ? std::max(hc, h) : h;
            if (!(yb > 0 && (AtMost(yb, top) || (!composite && CompositeCase(c)))))
                return Break(d, "section centroid within its height", yb, i);
            const double* S = &d.m_adSectionModulusAtStation[i][SectionModulusSlot(c, 0)];
            if (!(S[kFibreGirderBottom] > 0))
                return Break(d, "bottom section modulus above 0", S[kFibreGirderBottom], i);
            const double toTop = h - yb;  // in, up from the centroid to the girder's top
            if (std::fabs(toTop) > kLengthTolerance && !(S[kFibreGirderTop] * toTop > 0))
                return Break(d, "girder top section modulus of the sign of its fibre's distance",
                             S[kFibreGirderTop], i);
            if (composite && CompositeCase(c) && !(S[kFibreDeckTop] > 0))
                return Break(d, "deck top section modulus above 0", S[kFibreDeckTop], i);
        }
        // The girder less its open ducts, alone and with its strands transformed at release
        // (without open ducts, cases 0 and 3 themselves, held above).
        if (d.m_bOpenDucts == 0) continue;
        for (int k = 0; k < kNetSectionCaseCount; ++k) {
            const double A = d.m_adNetAreaAtStation[i][k];
            const double yb = d.m_adNetCentroidAtStation[i][k];
            if (!(A > 0)) return Break(d, "net section area above 0", A, i);
            if (!(d.m_adNetInertiaAtStation[i][k] > 0))
                return Break(d, "net section inertia above 0", d.m_adNetInertiaAtStation[i][k], i);
            if (!(yb > 0 && AtMost(yb, h)))
                return Break(d, "net section centroid within the girder", yb, i);
            const double Sb = d.m_adNetModulusAtStation[i][NetModulusSlot(k, kFibreGirderBottom)];
            if (!(Sb > 0)) return Break(d, "net bottom section modulus above 0", Sb, i);
        }
    }
    return std::nullopt;
}

// ---- Strands and tendons in the section
// ----------------------------------------------------------

/// The invariant of the strands' places, which their rule words.
constexpr const char* kStrandsInPlace =
    "every strand in a place of its own within the girder's height";

bool WithinHeight(double y, double h) {
    return y >= -kLengthTolerance && y <= h + kLengthTolerance;
}

Broken PrestressOutsideSection(const CKordelDoc& d) {
    const double h = d.m_dSectionHeight;  // in
    for (int i = 0; i < kStationCount; ++i) {
        if (JackingForceActing(d, i) > 0 && !WithinHeight(d.m_adStrandCgAtStation[i], h))
            return Break(d, "strand centroid within the girder's height",
                         d.m_adStrandCgAtStation[i], i);
    }
    // Each strand of the groups the analysis took in a place of its own within the girder.
    if (d.m_nPretensionEntryMode == kEntryStrandPattern) {
        if (const std::optional<RuleFault> f = StrandPlacesFault(
                {d.m_dSectionHeight, d.m_nTemplateRowCount, d.m_nPatternType, d.m_aEndRows,
                 d.m_aDrapeRows, d.m_aStrandGroup, d.m_nStrandGroupCount, d.m_dStrandDiameter},
                d.m_nUnits == kUnitsMetric)) {
            // The rule's words say where and why: the invariant ends with them.
            std::string invariant = kStrandsInPlace;
            invariant += ": ";
            invariant += f->reason;
            return Break(d, std::move(invariant), 0);
        }
    }
    if (!HasPostTensioning(d.m_nPrestressType, d.m_nTendonCount)) return std::nullopt;
    const int tendons = std::clamp(d.m_nTendonCount, 0, kMaxTendons);
    for (int i = 0; i < kStationCount; ++i) {
        for (int k = 0; k < tendons; ++k) {
            if (!WithinHeight(d.m_adTendonElevation[k][i], h))
                return Break(d, "tendon " + std::to_string(k + 1) + " within the girder's height",
                             d.m_adTendonElevation[k][i], i);
        }
        if (d.m_adPtForce[i] > 0 && !WithinHeight(d.m_adPtCg[i], h))
            return Break(d, "tendon centroid within the girder's height", d.m_adPtCg[i], i);
    }
    return std::nullopt;
}

// ---- Losses and forces ------------------------------------------------------------------------

/// `loss` at least 0 and below `jacking`.
bool LossWithin(double loss, double jacking) {
    return loss >= -kAbsolute && loss < jacking;
}

Broken PrestressImpossible(const CKordelDoc& d) {
    bool anyStrands = false;
    for (int i = 0; i < kStationCount && !anyStrands; ++i)
        anyStrands = JackingForceActing(d, i) > 0;
    if (anyStrands) {
        const double fpj = d.m_dStrandStressJacking;  // ksi
        if (!(fpj > 0 && AtMost(fpj, d.m_dStrandFpu)))
            return Break(d, "jacking stress of the strands above 0 and at most fpu", fpj);
        // The losses the strands undergo, not the code's estimates of their parts: the
        // relaxation estimates of the refined methods pass below 0 where the other losses are
        // large, and what they take from the total the total shows.
        const std::pair<const char*, double> losses[] = {
            {"loss at release", d.m_adTotalLoss[kTotalLossRelease]},
            {"final loss", d.m_adTotalLoss[kTotalLossFinal]},
        };
        for (const auto& [what, loss] : losses) {
            if (!LossWithin(loss, fpj))
                return Break(d, std::string(what) + " of the strands from 0 to below fpj", loss);
        }
        for (int i = 0; i < kStationCount; ++i) {
            // The force a pattern has anchored there, a force entry's whole force everywhere.
            const double Pj = JackingForceActing(d, i);  // kip
            if (!(Pj > 0)) continue;
            const double Pr = d.m_adPrestressForceRelease[i];
            const double Pe = d.m_adEffectivePrestress[i];
            if (!(Pr > 0 && AtMost(Pr, Pj)))
                return Break(d, "strand force after release above 0 and at most the jacking force",
                             Pr, i);
            if (!(Pe > 0 && AtMost(Pe, Pj)))
                return Break(d, "effective strand force above 0 and at most the jacking force", Pe,
                             i);
        }
    }
    if (!HasPostTensioning(d.m_nPrestressType, d.m_nTendonCount)) return std::nullopt;
    const double fpjt = d.m_adPtTotalLoss[kPtJackingStress];  // ksi
    if (!(fpjt > 0 && AtMost(fpjt, d.m_dPTStrandFpu)))
        return Break(d, "jacking stress of the tendons above 0 and at most fpu", fpjt);
    for (int e : {kPtLossStage, kPtLossFinal}) {
        if (!LossWithin(d.m_adPtTotalLoss[e], fpjt))
            return Break(d, "tendon loss from 0 to below their jacking stress",
                         d.m_adPtTotalLoss[e]);
    }
    for (int i = 0; i < kStationCount; ++i) {
        const double P = d.m_adPtForce[i];  // kip
        if (!(P > 0)) continue;
        for (const double F : {d.m_adPtEffForce1[i], d.m_adPtEffForce2[i]}) {
            if (!(F > 0 && AtMost(F, P)))
                return Break(d, "tendon force above 0 and at most their jacking force", F, i);
        }
        const double f = d.m_adTendonStressAtStation[i];  // ksi, 0 with losses specified
        if (d.m_nTendonLossMode == kLossesComputed && i < kHundredthStations &&
            !(f > 0 && AtMost(f, fpjt)))
            return Break(d, "tendon stress after seating above 0 and at most fpj", f, i);
    }
    return std::nullopt;
}

// ---- Shear --------------------------------------------------------------------------------------

Broken ShearImpossible(const CKordelDoc& d) {
    // The webs less what the ducts take from them still have a width; the depth and the
    // concrete's share of the resistance are never below 0.
    for (int i = 0; i < kStationCount; ++i) {
        if (!(d.m_adShearBv[i] > 0))
            return Break(d, "shear width bv, the webs less the ducts, above 0", d.m_adShearBv[i],
                         i);
        if (!(d.m_adShearDv[i] >= 0))
            return Break(d, "shear depth dv at least 0", d.m_adShearDv[i], i);
        if (!(d.m_adShearVc[i] >= 0))
            return Break(d, "concrete shear resistance Vc at least 0", d.m_adShearVc[i], i);
    }
    return std::nullopt;
}

// ---- Ages ---------------------------------------------------------------------------------------

Broken AgesOutOfOrder(const CKordelDoc& d) {
    const double release = d.m_dTransferAge;  // days
    if (!(release >= 0)) return Break(d, "age at release at least 0", release);
    // The ages the analysis reads, in the order of the girder's life: the rule a design is held
    // to at every door.
    const GirderAges ages = AgesOf(d, d.m_bContinuous != 0, FirstStressedAtPostTensioning(d));
    if (const auto f = GirderAgesFault(ages))
        return Break(d, "ages in the order of the girder's life: " + f->reason, release);
    return std::nullopt;
}

// ---- Reactions ----------------------------------------------------------------------------------

Broken ReactionsNotTheLoads(const CKordelDoc& d) {
    const LoadEffectRecord& left = d.m_aSupportEffect[kSupportLeftReaction];
    const LoadEffectRecord& right = d.m_aSupportEffect[kSupportRightReaction];
    // The loads on the girder alone, per foot of girder: its bearings hold the whole girder,
    // its ends past them included.
    const double held = d.m_dGirderLength;  // ft
    const std::pair<int, double> uniform[] = {
        {kCaseDeck, d.m_dDeckWeight},
        {kCaseOverlay, d.m_dOverlayWeight},
        {kCaseOtherNonComposite, d.m_dOtherNonCompositeLoad},
    };
    for (const auto& [k, w] : uniform) {
        const double load = w * held;  // kip
        const double carried = left[k] + right[k];
        if (!Near(carried, load, 1e-6))
            return Break(d, "the bearings carry load case " + std::to_string(k), carried);
    }
    // The girder's weight, and the end blocks' on top of it where they are included.
    if (!(d.m_dBeamWeight > 0)) return Break(d, "girder weight above 0", d.m_dBeamWeight);
    const double weight = d.m_dBeamWeight * held;  // kip
    const double bearings = left[kCaseGirder] + right[kCaseGirder];
    const bool endBlocks = d.m_bIncludeEndBlocks == 1 && d.m_dEndBlockLength > 0;
    if (endBlocks ? !(bearings >= weight * (1 - 1e-9)) : !Near(bearings, weight, 1e-6))
        return Break(d, "the bearings carry the girder's weight", bearings);
    // The composite loads on the chain, shared among all its supports.
    const int spans = std::clamp(d.m_nSpans, 1, kMaxSpans);
    if (d.CurrentSpanSlot() != 0 && d.m_bFrameSolveFailed == 0) {
        double chain = 0;  // ft
        for (int s = 1; s <= spans; ++s) chain += d.m_adSpanLength[s];
        const int n = spans;
        const int s = d.CurrentSpanSlot();
        // The chain's end girders rest their whole ends, past the bearings, on them.
        chain += s == 1 ? d.m_dEndDistance : d.m_adPadOffsetLeft[1];
        chain += s == n ? d.m_dEndDistanceRight : d.m_adPadOffsetRight[n];
        const std::pair<int, double> composite[] = {
            {kSpanBarrier, d.m_dBarrierLoad},
            {kSpanWearingSurface, d.m_dWearingSurfaceLoad},
            // The design's deck, restored after the analysis: the other composite load where
            // the analysis took a deck.
            {kSpanOtherComposite, AnalysedWithCompositeDeck(d) ? d.m_dOtherCompositeLoad : 0.0},
        };
        for (const auto& [value, w] : composite) {
            if (w == 0) continue;
            double carried = 0;
            for (int j = 1; j <= spans + 1; ++j) carried += d.m_aSpanSummary[j][value];
            if (!Near(carried, w * chain, 1e-6))
                return Break(
                    d, "the supports of the chain carry composite load " + std::to_string(value),
                    carried);
        }
    }
    return std::nullopt;
}

/// Whether `v` is a vehicle of the analysis with a load.
bool LoadedVehicle(const LiveLoadVehicle& v) {
    if (v.m_bIncluded == 0 || !(v.m_dMultiplier > 0)) return false;
    double axles = 0;
    for (int a = 0; a < std::clamp(v.m_nAxleCount, 0, kMaxVehicleAxles); ++a)
        axles += v.m_aAxles[a].m_dWeight;
    return axles > 0 || v.m_dLaneLoad > 0;
}

Broken LiveLoadImpossible(const CKordelDoc& d) {
    // A factor entered is the share of the lane the user gives the girder: above 0. One the
    // analysis works out is a share by the code's methods, which may be none: a girder under a
    // wide sidewalk, its curb so far in that the lever rule puts the nearest wheel past the next
    // girder, carries no live load; never less than none.
    const bool entered = d.m_nDistFactorMode != kValueComputed && d.m_nBeams != 1;
    const struct {
        const char* family;
        double g;
    } factors[] = {{"moment", d.m_dDfMoment}, {"shear", d.m_dDfShear}, {"fatigue", d.m_dDfFatigue}};
    for (const auto& [family, g] : factors) {
        if (entered ? !(g > 0) : !(g >= 0)) {
            return Break(d,
                         std::string(family) + " distribution factor " +
                             (entered ? "above 0" : "at least 0"),
                         g);
        }
    }
    if (!LoadedVehicle(d.m_recVehicle1) && !LoadedVehicle(d.m_recVehicle2)) return std::nullopt;
    // Each end bearing takes a share of the live load where the girder takes one of the lane's
    // shear, and none where it takes none.
    const bool carries = d.m_dDfShear > 0;
    for (int record : {kSupportLeftReaction, kSupportRightReaction}) {
        const double R = d.m_aSupportEffect[record][kCaseLiveLoad];
        if (carries ? !(R > 0) : !(R >= 0)) {
            return Break(d,
                         carries ? "live-load reaction at each end bearing above 0"
                                 : "live-load reaction at each end bearing at least 0",
                         R);
        }
    }
    return std::nullopt;
}

/// Passes every message on to the host it stands in for and keeps the first.
class MessageWatch final : public platform::StandInHost {
  public:
    platform::MsgResult MessageBox(const std::string& text, const std::string& caption,
                                   platform::MsgButtons buttons, platform::MsgIcon icon) override {
        if (!m_first) m_first = text;
        return StoodIn().MessageBox(text, caption, buttons, icon);
    }

    const std::optional<std::string>& First() const { return m_first; }

  private:
    std::optional<std::string> m_first;
};

}  // namespace

std::optional<BrokenInvariant> FirstBrokenInvariant(const CKordelDoc& d) {
    using Check = Broken (*)(const CKordelDoc&);
    constexpr Check kChecks[] = {
        NonFinite,           StationsOutOfPlace, SectionNoGirder, PrestressOutsideSection,
        PrestressImpossible, ShearImpossible,    AgesOutOfOrder,  ReactionsNotTheLoads,
        LiveLoadImpossible};
    for (const Check check : kChecks) {
        if (Broken b = check(d)) {
            b->metric = d.m_nUnits == kUnitsMetric;
            return b;
        }
    }
    return std::nullopt;
}

std::optional<BrokenInvariant> AnalyseHeldToInvariants(CKordelDoc& doc) {
    std::optional<std::string> message;
    {
        MessageWatch watch;
        doc.RunAnalysis();
        message = watch.First();
    }
    if (message) {
        BrokenInvariant b;
        b.invariant = "no message during the analysis";
        b.message = *message;
        return b;
    }
    return FirstBrokenInvariant(doc);
}

}  // namespace kordel
