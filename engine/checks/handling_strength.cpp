#include "engine/checks/handling_strength.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/bar_development.h"
#include "engine/checks/flexural_strength.h"
#include "engine/checks/strain_compatibility.h"
#include "engine/core/aashto_coefficients.h"
#include "engine/core/handling_statics.h"
#include "engine/core/message_units.h"
#include "platform/round_off.h"

namespace kordel {

int HandlingSectionCase(int transformStrandsMode, bool final) {
    if (!TransformsStrandsForDeadLoads(transformStrandsMode)) return kSectionCaseGirder;
    return final ? kSectionCaseFinal : kSectionCaseRelease;
}

HandlingSections HandlingSectionsOf(const CKordelDoc& doc, int sectionCase) {
    HandlingSections s;
    for (int i = 0; i < kStationCount; ++i) {
        s.A[i] = doc.m_adAreaAtStation[i][sectionCase];
        s.Sb[i] =
            doc.m_adSectionModulusAtStation[i][SectionModulusSlot(sectionCase, kFibreGirderBottom)];
        s.St[i] =
            doc.m_adSectionModulusAtStation[i][SectionModulusSlot(sectionCase, kFibreGirderTop)];
        s.I[i] = doc.m_adInertiaAtStation[i][sectionCase];
    }
    return s;
}

int FirstUnusableSection(const HandlingSections& s) {
    for (int i = 0; i < kStationCount; ++i) {
        if (!(s.A[i] > 0 && s.Sb[i] > 0 && s.St[i] > 0 && s.I[i] > 0)) return i;
        if (!std::isfinite(s.A[i] + s.Sb[i] + s.St[i] + s.I[i])) return i;
    }
    return -1;
}

std::string UnusableSectionText(const CKordelDoc& doc, int station) {
    const double x = doc.m_adStationX[station] + doc.m_dEndDistance;  // ft from the left end
    return "the section properties " + MessageUnits{doc.m_nUnits == kUnitsMetric}.Length(x) +
           " from the left girder end are not positive";
}

std::string NoSpanText(const CKordelDoc& doc, const std::string& supports, const char* each,
                       double a, double b) {
    const MessageUnits units{doc.m_nUnits == kUnitsMetric};
    return supports + " leave no span between them (girder length " +
           units.Length(doc.m_dGirderLength) + ", " + each + " " + units.Length(a) +
           " from the left end and " + units.Length(b) + " from the right end)";
}

void FlangesUnderWeight(const CKordelDoc& doc, const HandlingStrengthArrays& R,
                        const HandlingSections& sec, int leftStation, int rightStation, double a,
                        double l, FlangeUnderWeight (&flange)[kFlangeSectionCount]) {
    const int station[kFlangeSectionCount] = {kStationMidspan, leftStation, rightStation};
    for (int i = 0; i < kFlangeSectionCount; ++i) {
        const int s = station[i];
        const HandlingEffects weight = HandlingEffectsOf(doc, doc.m_adStationX[s] + R.m_dEndOffset,
                                                         kHandlingGroupSelfWeight, a, l);
        flange[i].fps = R.m_adStressTop[s][kHandlingStressPretension] +
                        R.m_adStressTop[s][kHandlingStressPostTension];
        flange[i].St = sec.St[s];
        flange[i].M = IsRoundOffZero(weight.M, weight.Mscale) ? 0.0 : weight.M;  // k-ft
    }
}

void ClearHandlingStrength(HandlingStrengthArrays& R, double phiFlexure, double endOffset) {
    R = HandlingStrengthArrays{};
    R.m_dEndOffset = endOffset;
    for (int i = 0; i < kStationCount; ++i) {
        for (int j = 0; j < kImpactDirectionCount; ++j) {
            R.m_adPhi[i][j] = phiFlexure;
            R.m_adMrMcrRatio[i][j] = kHandlingRatioNoMcr;
        }
    }
}

namespace {

// The section of the bare girder that `in` describes, with no bound on the neutral-axis depth.
FlexureSection SectionOf(const HandlingSectionInput& in) {
    FlexureSection s;
    s.Aps = in.Aps;
    s.dp = in.dp;
    s.fpu = in.fpu;
    s.k = in.k;
    s.As = in.As;
    s.ds = in.ds;
    s.fy = in.fy;
    s.Es = in.Es;
    s.fc = in.fc;
    s.alpha1 = in.alpha1;
    s.beta1 = in.beta1;
    s.b = in.b;
    s.hf = in.hf;
    s.bw = in.bw;
    s.h = std::numeric_limits<double>::infinity();
    return s;
}

// The resistance factor of the bare girder with the neutral axis at depth c (in), by the steel
// `in` counts in tension (TensionSteelResistanceFactor), as the girder in service takes it.
double ResistanceFactor(const HandlingSectionInput& in, double c) {
    FlexurePhiRule rule;
    rule.designCode = in.designCode;
    rule.phiDefault = in.phiFlexure;
    rule.cdtCompression = in.CL;
    rule.cdtTension = in.TL;
    return TensionSteelResistanceFactor(rule, SectionOf(in), c);
}

// Room for every strand group, tendon and girder bar row.
constexpr int kMaxHandlingLayers = kMaxStrandGroups + kMaxTendons + kMaxLongitRebarRows;

// The steel a handling row at station i takes, as layers for strain compatibility: sagging, every
// developed strand group and tendon and the girder bar rows at or below `level` (in); hogging,
// the strand groups, tendons and bar rows at or above it. The steel of the code formulas' row,
// each piece at its own height; a bar row of `bars` (developed in the concrete of the stage)
// counts the part of it developed at the station. Pieces of one kind at one height with
// one prestress strain alike: they stand as one layer (the strand groups of a pattern row), each
// layer's stress worked out once a trial. Returns the count.
int HandlingStrainLayers(const CKordelDoc& d, int i, bool hogging, double level,
                         std::span<const GirderBarRow> bars,
                         std::array<StrainLayer, kMaxHandlingLayers>& out) {
    int n = 0;
    // The layers made so far, found by kind, height and prestress through a table of their
    // indices (open addressing, -1 an empty slot): the pieces of one station are many, and a
    // search through every layer for each of them would cost more than the layers' stresses.
    // A piece joins the layer it equals (==, so that -0 is 0 and a NaN joins none), as the
    // layers are made in the order of their first piece.
    constexpr std::size_t kSlots = 512;  // a power of 2, over twice kMaxHandlingLayers
    static_assert(kSlots >= 2 * kMaxHandlingLayers && (kSlots & (kSlots - 1)) == 0);
    std::array<std::int16_t, kSlots> slots;
    slots.fill(-1);
    const auto add = [&](const StrainLayer& piece) {
        // Adding 0 makes -0 +0, the one value they both hash to.
        std::uint64_t h = std::bit_cast<std::uint64_t>(piece.y + 0.0) * 0x9E3779B97F4A7C15u;
        h ^= std::bit_cast<std::uint64_t>(piece.fpe + 0.0) + static_cast<std::uint64_t>(piece.kind);
        h *= 0xBF58476D1CE4E5B9u;
        for (std::size_t k = h >> 55;; k = (k + 1) & (kSlots - 1)) {
            if (slots[k] < 0) {
                slots[k] = static_cast<std::int16_t>(n);
                out[static_cast<std::size_t>(n++)] = piece;
                return;
            }
            StrainLayer& l = out[static_cast<std::size_t>(slots[k])];
            if (l.kind == piece.kind && l.y == piece.y && l.fpe == piece.fpe) {
                l.At += piece.At;
                l.Ac += piece.Ac;
                return;
            }
        }
    };
    const auto takes = [hogging, level](double y) { return hogging ? y >= level : y <= level; };
    const auto developed = [&](std::span<const StrandDevelopment> records, int kind) {
        for (const StrandDevelopment& rec : records) {
            const double a = rec[kDevArea + i];       // in2
            const double y = rec[kDevElevation + i];  // in
            if (!(a > 0) || (hogging && !(y >= level))) continue;
            add({kind, y, a, a, rec[kDevStress + i]});
        }
    };
    developed(std::span(d.m_aStrandRowDevelopment, StrandGroupsDeveloped(d)),
              PrestressingLayerKind(false, d.m_dStrandFpu));
    developed(std::span(d.m_aTendonDevelopment, TendonsInUse(d)),
              PrestressingLayerKind(true, d.m_dPTStrandFpu));
    const double x = d.m_adStationX[i] + d.m_dEndDistance;  // ft from the girder's left end
    for (const GirderBarRow& row : bars) {
        if (!row.Reaches(x) || !takes(row.height) || !(row.area > 0)) continue;
        add({kLayerBar, row.height, row.Developed(x, true), row.Developed(x, false), 0.0});
    }
    return n;
}

// The steel of `girder`'s layers as a row shows it in `in` (SteelDeeperThan: every layer, the
// steel the row counts in tension).
void ShowLayers(const StrainSection& girder, HandlingSectionInput& in) {
    const FlexureSection shown = SteelDeeperThan(girder, 0.0);
    in.Aps = shown.Aps;
    in.dp = shown.dp;
    in.As = shown.As;
    in.ds = shown.ds;
}

// The strength of a handling row from its strain-compatibility solution: the neutral axis at
// depth c with the balance b and the record entries `sign` of rec, the steel solved as `shown`
// (ShowLayers). phi as the code formulas take it, by the steel the row shows; Mr = phi Mn; no
// stress block; de the depth of the tension forces' resultant. A row that counts strands keeps
// the maximum-reinforcement moment `MrCmp` of its code formulas' section, and beyond its c/d limit
// (c/dt) its strength is at most that moment, as the girder in service takes it.
// AASHTO Standard Specifications 17th ed. Art. 9.18.1, Eqs. 9-21 and 9-22
HandlingSectionStrength StrainHandlingStrength(const HandlingSectionInput& shown, double c,
                                               const StrainForceBalance& b,
                                               const StrainCompatResult& rec, int sign,
                                               double MrCmp) {
    HandlingSectionStrength r;
    r.c = c;
    r.fps = rec.m_adPrestressStress[sign];
    r.phi = ResistanceFactor(shown, c);
    r.phiMn = r.phi * b.M / 12;  // k-ft
    r.de = b.dt;
    r.cde = b.dt != 0 ? c / b.dt : 0.0;
    const bool strands = shown.Aps > 0;
    r.MrCmp = strands ? MrCmp : 0.0;
    r.Mr = strands && SteelBeyondLimit(shown.designCode, false, r.cde) ? std::min(r.phiMn, MrCmp)
                                                                       : r.phiMn;
    return r;
}

// The neutral axis (in) of station i and face `sign` (kFlexurePositive, the top in compression)
// in the handling record H, where a row of that face there is solved by strain compatibility;
// else 0.
double EarlierNeutralAxis(const HandlingStrengthArrays* H, int i, int sign) {
    if (H == nullptr) return 0.0;
    for (int j = 0; j < kImpactDirectionCount; ++j) {
        if (H->m_anStrainCompat[i][j] == kHandlingByStrainCompatibility &&
            MomentSide(H->m_adMu[i][j]) == sign)
            return H->m_adC[i][j];
    }
    return 0.0;
}

// True where the code formulas' neutral axis of `r` reaches a tension steel of `in`: the strands
// or bars it counts in tension would lie in the compression zone, outside the formulas' reach.
bool ReachesTensionSteel(const HandlingSectionInput& in, const HandlingSectionStrength& r) {
    return (in.Aps > 0 && !(r.c < in.dp)) || (in.As > 0 && !(r.c < in.ds));
}

}  // namespace

HandlingSectionStrength ComputeHandlingSectionStrength(const HandlingSectionInput& in) {
    // The section of the girder in service, with no bound on the neutral-axis depth.
    const FlexureSection s = SectionOf(in);
    HandlingSectionStrength r;
    const bool flanged = StressBlockWithBars(s, in.Aps * in.fpu, StrandDepthTerm(s), r);
    const bool strands = in.Aps > 0;
    // No strand, no strand stress: the depth of none is no depth.
    r.fps = strands ? StrandStressAtNominal(in.dp, in.fpu, in.k, r.c) : 0.0;
    r.phi = ResistanceFactor(in, r.c);
    FlexureMoments(s, flanged, in.phiFlexure, r);
    // The maximum-reinforcement moment is that of a prestressed section, taken at the strands'
    // depth: a section of bars alone (the top bars of a hogging station without top strands) has
    // none (0), and its Mr is phi Mn, as over a pier.
    if (!strands) r.MrCmp = 0.0;
    r.Mr = strands ? std::min(r.MrCmp, r.phiMn) : r.phiMn;
    return r;
}

// The same ratios as the girder in service, with their sentinels.
static_assert(kHandlingRatioNoMcr == kFlexureRatioNoMcr && kHandlingRatioCap == kFlexureRatioCap &&
              kHandlingRatioLimit == kFlexureRatioLimit);

double HandlingMrMcrRatio(double Mr, double Mcr) {
    return FlexureMrMcrRatio(Mr, Mcr);
}

double HandlingMrMuRatio(double Mr, double Mu) {
    return FlexureMrMuRatio(Mr, Mu, MomentSide(Mu));
}

double HandlingBalancedShare(const HandlingSectionInput& in) {
    return in.Aps > 0 ? 0.0 : BalancedSteelShare(SectionOf(in));
}

bool HandlingRowReinforced(const HandlingStrengthArrays& R, int i, int j) {
    return !(R.m_adAps[i][j] > 0) && R.m_adAs[i][j] > 0;
}

bool HandlingSteelBeyondLimit(const HandlingStrengthArrays& R, int i, int j,
                              CodeEdition designCode) {
    const bool reinforced = HandlingRowReinforced(R, i, j);
    return SteelBeyondLimit(designCode, reinforced,
                            reinforced ? R.m_adBalancedShare[i][j] : R.m_adDepthRatio[i][j]);
}

bool HandlingFlexureFallsShort(const HandlingStrengthArrays& R, int i, int j,
                               CodeEdition designCode) {
    // Mr and Mcr are magnitudes in the moment's direction (Mcr below 0 where the prestress alone
    // cracks the fibre the moment pulls): the row is judged as a resistance to |Mu| taken as a
    // sagging moment, whichever side Mu puts in tension.
    const double Mu = std::fabs(R.m_adMu[i][j]);  // k-ft
    const double Mr = R.m_adMr[i][j];             // k-ft
    return FlexureFallsShort(kFlexurePositive, FlexureMrMuRatio(Mr, Mu, kFlexurePositive), Mu, Mr,
                             R.m_adMcr[i][j], designCode);
}

void StrandsAtOrAbove(std::span<const StrandDevelopment> strands,
                      std::span<const StrandDevelopment> tendons, double level,
                      double (&area)[kStationCount], double (&centroid)[kStationCount]) {
    for (int i = 0; i < kStationCount; ++i) {
        double moment = 0;  // in3
        area[i] = 0;
        for (const auto records : {strands, tendons}) {
            for (const StrandDevelopment& rec : records) {
                const double a = rec[kDevArea + i];       // in2
                const double y = rec[kDevElevation + i];  // in
                if (!(a > 0) || !(y >= level)) continue;
                area[i] += a;
                moment += a * y;
            }
        }
        centroid[i] = area[i] != 0 ? moment / area[i] : 0.0;
    }
}

void GirderBarsBySide(std::span<const GirderBarRow> rows, const double (&stationX)[kStationCount],
                      double offset, double level,
                      double (&area)[kStationCount][kGirderBarSideCount],
                      double (&centroid)[kStationCount][kGirderBarSideCount]) {
    for (int i = 0; i < kStationCount; ++i) {
        double moment[kGirderBarSideCount] = {};  // in3
        for (int side = 0; side < kGirderBarSideCount; ++side)
            area[i][side] = centroid[i][side] = 0;
        const double x = stationX[i] + offset;  // ft from the girder's left end
        for (const GirderBarRow& row : rows) {
            const double As = row.Developed(x);  // in2
            const double y = row.height;         // in
            if (y <= level) {
                area[i][kBarsAtOrBelow] += As;
                moment[kBarsAtOrBelow] += As * y;
            }
            if (y >= level) {
                area[i][kBarsAtOrAbove] += As;
                moment[kBarsAtOrAbove] += As * y;
            }
        }
        for (int side = 0; side < kGirderBarSideCount; ++side) {
            if (area[i][side] != 0) centroid[i][side] = moment[side] / area[i][side];
        }
    }
}

void CKordelDoc::GetGirderBarsBySide(double (&area)[kStationCount][kGirderBarSideCount],
                                     double (&centroid)[kStationCount][kGirderBarSideCount],
                                     double level, double fc) const {
    GirderBarRow rows[kMaxLongitRebarRows];
    const int count = GirderBarRowsOf(*this, fc, rows);
    GirderBarsBySide(std::span<const GirderBarRow>(rows, static_cast<std::size_t>(count)),
                     m_adStationX, m_dEndDistance, level, area, centroid);
}

void CKordelDoc::ComputeHandlingStrength(HandlingStrengthArrays& R, double a, double l,
                                         int groupDown, int groupUp, double fc, double fr,
                                         double Ec, const double (&A)[kStationCount],
                                         const double (&Sb)[kStationCount],
                                         const double (&St)[kStationCount],
                                         const HandlingStrengthArrays* startFrom) {
    const double h = m_dSectionHeight;
    R.m_dEndOffset = m_dEndDistance;

    // Moments of the weight and of each impact direction at every station, k-ft.
    double M0[kStationCount] = {};
    double Mi[kImpactDirectionCount][kStationCount] = {};
    const int groups[kImpactDirectionCount] = {groupDown, groupUp};
    for (int i = 0; i < kStationCount; ++i) {
        const double x = m_adStationX[i] + R.m_dEndOffset;
        double V = 0, V2 = 0, R4 = 0, R5 = 0;
        ComputeHandlingEffects(x, kHandlingGroupSelfWeight, kHandlingGroupSelfWeight, a, l, M0[i],
                               V, V2, R4, R5);
        for (int j = 0; j < kImpactDirectionCount; ++j) {
            ComputeHandlingEffects(x, groups[j], groups[j], a, l, Mi[j][i], V, V2, R4, R5);
        }
    }

    // Stresses, ksi, compression positive.
    const bool pretensionOnly = m_nPrestressType == kPretensionOnly;
    for (int i = 0; i < kStationCount; ++i) {
        const double P = pretensionOnly ? m_adPrestressForceRelease[i] : m_adPrestressForceFinal[i];
        const double e = m_adStrandEccentricity[i][kEccentricityRelease];
        const double Ppt = pretensionOnly ? 0.0 : m_adPtEffForce1[i];
        const double ept = pretensionOnly ? 0.0 : m_adPtEccentricity[i][kEccentricityRelease];
        for (int j = 0; j < kImpactDirectionCount; ++j) {
            const double M = M0[i] + Mi[j][i];
            double* bottom = R.m_adStressBottom[i];
            double* top = R.m_adStressTop[i];
            const auto slot = [j](int entry) { return HandlingStressSlot(j, entry); };
            bottom[slot(kHandlingStressPretension)] = P * (1 / A[i] + e / Sb[i]);
            top[slot(kHandlingStressPretension)] = P * (1 / A[i] - e / St[i]);
            bottom[slot(kHandlingStressPostTension)] = Ppt * (1 / A[i] + ept / Sb[i]);
            top[slot(kHandlingStressPostTension)] = Ppt * (1 / A[i] - ept / St[i]);
            bottom[slot(kHandlingStressMoment)] = 12 * M / Sb[i];
            top[slot(kHandlingStressMoment)] = 12 * M / St[i];
            bottom[slot(kHandlingStressTotal)] = bottom[slot(kHandlingStressPretension)] +
                                                 bottom[slot(kHandlingStressPostTension)] -
                                                 bottom[slot(kHandlingStressMoment)];
            top[slot(kHandlingStressTotal)] = top[slot(kHandlingStressPretension)] +
                                              top[slot(kHandlingStressPostTension)] +
                                              top[slot(kHandlingStressMoment)];
        }
    }

    // Developed strands: development lengths at fpu first, then at the mid-span fps.
    const double beta1 = StressBlockBeta1(fc);
    const double alpha1 = StressBlockAlpha1(fc, DesignCode());
    const double k = FpsFactorK(m_nStrandKind);
    const double fpu = m_dStrandFpu;
    DevelopStrandsAt(fpu, h, m_adHandlingStrandArea, m_adHandlingStrandCentroid);
    FlexureSection mid;  // the top flange in compression, strands alone, no bound on c
    mid.Aps = m_adHandlingStrandArea[kStationMidspan];
    mid.dp = h - m_adHandlingStrandCentroid[kStationMidspan];
    mid.fpu = fpu;
    mid.k = k;
    mid.fc = fc;
    mid.alpha1 = alpha1;
    mid.beta1 = beta1;
    mid.b = m_dTopFlangeWidth;
    mid.hf = m_dTopFlangeThickness;
    mid.bw = m_adWebWidthAtStation[kStationMidspan];
    mid.h = std::numeric_limits<double>::infinity();
    const double fps = DevelopmentStrandStress(mid);
    DevelopStrandsAt(fps, h, m_adHandlingStrandArea, m_adHandlingStrandCentroid);
    // The strands and tendons in the girder's top half: the tension steel of a hogging moment.
    double topStrandArea[kStationCount];      // in2
    double topStrandCentroid[kStationCount];  // in above the girder bottom
    StrandsAtOrAbove(std::span(m_aStrandRowDevelopment, StrandGroupsDeveloped(*this)),
                     std::span(m_aTendonDevelopment, TendonsInUse(*this)), h / 2, topStrandArea,
                     topStrandCentroid);
    // The girder bars as the rows take them: the part of each row developed at the station,
    // from its nearer end, in the concrete of the stage; the bottom bars of a sagging moment,
    // the top bars of a hogging one.
    GirderBarRow bars[kMaxLongitRebarRows];
    const std::span<const GirderBarRow> barRows(
        bars, static_cast<std::size_t>(GirderBarRowsOf(*this, fc, bars)));
    GirderBarsBySide(barRows, m_adStationX, m_dEndDistance, h / 2, m_aHandlingBarArea,
                     m_aHandlingBarCentroid);

    HandlingSectionInput in;
    in.fpu = fpu;
    in.k = k;
    in.fy = m_dLongitudinalFy;
    in.Es = m_dRebarEs;
    in.fc = fc;
    in.alpha1 = alpha1;
    in.beta1 = beta1;
    const CodeFactors factors = FactorsInUse(*this);
    in.phiFlexure = factors.phiFlexure;
    in.designCode = DesignCode();
    in.CL = m_dCdtCompressionLimit;
    in.TL = m_dCdtTensionLimit;
    const double Sb50 = Sb[kStationMidspan];
    // Strain compatibility, where the design asks for it or where the code formulas leave their
    // reach: the girder alone (the deck is not yet cast), in the concrete of the stage.
    const bool strain = m_bStrainCompatibility == 1;
    StrainSection girder;
    girder.doc = this;
    girder.D = h;
    girder.girder = ConcreteCurve::Of(fc, Ec);
    // The concrete's stresses at the strains of its slices do not change between the stations,
    // the impacts and the trials of the solutions.
    girder.girderSlices = &TheStrainCompatibility().SliceStressesOf(fc, Ec);
    std::array<StrainLayer, kMaxHandlingLayers> layers;
    // Stations of one section and steel (the stretch between the hold-down points, a station
    // and its mirror where their steel is the same to the bit) balance alike, and in the release
    // concrete the shipping check's sections are the lifting check's: each is solved once in an
    // analysis. A check that starts from no earlier one starts the kept solutions afresh.
    KeptBalances& balances = TheStrainCompatibility().HandlingBalances();
    if (startFrom == nullptr) balances.Clear();
    // A station's section and steel follow the moment's sign alone: both impact directions of
    // one sign take one solution.
    struct Solution {
        int form = kHandlingByCodeFormulas;  // HandlingStrengthForm; the code formulas untried
        HandlingSectionStrength r;
        HandlingSectionInput shown;  // the steel solved
    };
    std::vector<Solution> solved(static_cast<std::size_t>(kStationCount) * kFlexureSignCount);
    for (int j = 0; j < kImpactDirectionCount; ++j) {
        for (int i = 0; i < kStationCount; ++i) {
            const double M = M0[i] + Mi[j][i];
            const double Mu = factors.strengthIDead * M;
            const int s =
                MomentSide(Mu) == kFlexurePositive ? kHandlingPositive : kHandlingNegative;
            in.hf = s == kHandlingPositive ? m_dTopFlangeThickness : m_dBottomFlangeThickness;
            in.b = s == kHandlingPositive ? m_dTopFlangeWidth : m_dBottomFlangeWidth;
            in.bw = m_adWebWidthAtStation[i];
            m_aHandlingFc[i][s] = fc;
            m_aHandlingAlpha1[i][s] = alpha1;
            m_aHandlingBeta1[i][s] = beta1;
            m_aHandlingHf[i][s] = in.hf;
            m_aHandlingB[i][s] = in.b;

            // Depths from the compression face. Sagging: the top face, every developed strand
            // and the bars in the bottom half. Hogging: the bottom face, and the strands and bars
            // of the top half, the flexural tension side, each developed at the station; the
            // bottom strands lie on the compression side and are no tension steel of it.
            if (s == kHandlingPositive) {
                in.Aps = m_adHandlingStrandArea[i];
                in.dp = h - m_adHandlingStrandCentroid[i];
                in.As = m_aHandlingBarArea[i][kBarsAtOrBelow];
                in.ds = h - m_aHandlingBarCentroid[i][kBarsAtOrBelow];
            } else {
                in.Aps = topStrandArea[i];
                in.dp = topStrandCentroid[i];
                in.As = m_aHandlingBarArea[i][kBarsAtOrAbove];
                in.ds = m_aHandlingBarCentroid[i][kBarsAtOrAbove];
            }
            // Steel the row does not hold has no depth: 0, never the face's height that the
            // centroid of nothing would give (a station past the strands' bond, a row with no
            // bars), which no formula, table or reader takes for a depth.
            if (!(in.Aps > 0)) in.dp = 0.0;
            if (!(in.As > 0)) in.ds = 0.0;
            HandlingSectionStrength r = ComputeHandlingSectionStrength(in);
            R.m_anStrainCompat[i][j] = kHandlingByCodeFormulas;
            if ((in.Aps > 0 || in.As > 0) && (strain || ReachesTensionSteel(in, r))) {
                const int sign = s == kHandlingPositive ? kFlexurePositive : kFlexureNegative;
                Solution& sol = solved[static_cast<std::size_t>(i * kFlexureSignCount + sign)];
                if (sol.form == kHandlingByCodeFormulas) {
                    const int n = HandlingStrainLayers(*this, i, sign == kFlexureNegative, h / 2,
                                                       barRows, layers);
                    girder.station = i;
                    girder.top = sign == kFlexurePositive;
                    girder.layers = std::span(layers).first(static_cast<std::size_t>(n));
                    const SectionBalance balance =
                        balances.Balance(girder, sign, EarlierNeutralAxis(startFrom, i, sign));
                    // A section that does not balance keeps the code formulas, and says so.
                    sol.form = kHandlingStrainUnbalanced;
                    if (balance.converged) {
                        sol.form = kHandlingByStrainCompatibility;
                        // The row shows the steel solved: the bars as developed at the station.
                        sol.shown = in;
                        ShowLayers(girder, sol.shown);
                        sol.r = StrainHandlingStrength(sol.shown, balance.c, balance.b, balance.rec,
                                                       sign, r.MrCmp);
                    }
                }
                R.m_anStrainCompat[i][j] = sol.form;
                if (sol.form == kHandlingByStrainCompatibility) {
                    r = sol.r;
                    in = sol.shown;
                }
            }

            R.m_adMoment[i][j] = M;
            R.m_adMu[i][j] = Mu;
            R.m_adAps[i][j] = in.Aps;
            R.m_adDp[i][j] = in.dp;
            R.m_adAs[i][j] = in.As;
            R.m_adDs[i][j] = in.ds;
            R.m_adC[i][j] = r.c;
            R.m_adA[i][j] = r.a;
            R.m_adFps[i][j] = in.Aps > 0 ? r.fps : 0.0;
            R.m_adPhi[i][j] = r.phi;
            R.m_adPhiMn[i][j] = r.phiMn;
            R.m_adMrCmp[i][j] = r.MrCmp;
            R.m_adMr[i][j] = r.Mr;
            R.m_adDepthRatio[i][j] = r.cde;
            R.m_adBalancedShare[i][j] = HandlingBalancedShare(in);
            // The fibre the moment pulls cracks. Sagging: the bottom fibre under the prestress
            // and the handling moment, the moment counted once with the stress it leaves there,
            // and the mid-span modulus. Hogging: the top fibre under the prestress, with its own
            // modulus. A magnitude, in the moment's direction.
            const double gamma1 = static_cast<double>(m_fMcrGamma1);
            const double gamma2 = static_cast<double>(m_fMcrGamma2);
            const double gamma3 = static_cast<double>(m_fMcrGamma3);
            const bool sagging = s == kHandlingPositive;
            const double* f = sagging ? R.m_adStressBottom[i] : R.m_adStressTop[i];
            CrackingFibre fibre;
            if (sagging) {
                fibre.M = M;
                fibre.fLoads = -f[HandlingStressSlot(j, kHandlingStressMoment)];
            }
            fibre.fpe = f[HandlingStressSlot(j, kHandlingStressPretension)] +
                        f[HandlingStressSlot(j, kHandlingStressPostTension)];  // ksi
            fibre.fr = fr;
            fibre.S = sagging ? Sb50 : St[i];
            R.m_adMcr[i][j] = CrackingMomentAtFibre(in.designCode, fibre, gamma1, gamma2, gamma3);
            R.m_adMrMcrRatio[i][j] = HandlingMrMcrRatio(r.Mr, R.m_adMcr[i][j]);
            R.m_adMrMuRatio[i][j] = HandlingMrMuRatio(r.Mr, Mu);
        }
    }
}

}  // namespace kordel
