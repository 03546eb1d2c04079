// Losses of a girder that is post-tensioned as well as pretensioned, at mid-span (station 50):
// the losses of the pretensioned strands up to the post-tensioning and to final, with the elastic
// shortening the tendons cause; the immediate losses of the tendons (friction, wobble and anchor
// set) with the tendon stress along the girder; and the time-dependent losses of the tendons. Only
// the refined estimates (methods 1 and 2) compute losses on this road. ComputeLosses has set fpj
// and Aps and cleared every loss before it comes here, and turns the release and final losses
// into percentages afterwards.
#include <algorithm>
#include <optional>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/core/aashto_losses.h"
#include "engine/core/aashto_post_tensioning.h"
#include "engine/core/aashto_section.h"
#include "engine/core/prestress_messages.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// True for the loss methods that compute losses on the post-tensioned road.
bool IsRefinedMethod(int lossMethod) {
    return lossMethod == kLossStandardSpecs || lossMethod == kLossLrfd3rd;
}

/// The settings of one run: stresses and areas of the strands and tendons, the girder length and
/// which losses are computed.
struct RunSettings {
    CodeEdition designCode;
    double fpj = 0;   ///< strand jacking stress, ksi, set by ComputeLosses
    double Aps = 0;   ///< strand area, in2
    double fpjt = 0;  ///< tendon jacking stress, ksi
    double Apt = 0;   ///< tendon area, in2
    double Lg = 0;    ///< girder length, ft
    bool pretensionComputed = false;
    bool tendonComputed = false;
    bool refined = false;
};

/// Section values and moments at mid-span, as the refined methods take them.
struct MidspanValues {
    double A = 0;              ///< girder area (transformed when the strands are), in2
    double I = 0;              ///< its inertia, in4
    double Ic = 0;             ///< composite inertia with the overlay, in4
    double ybc = 0;            ///< composite centroid, in
    double F50 = 0;            ///< jacking force, kip
    double cg = 0;             ///< strand centroid, in
    double e = 0;              ///< strand eccentricity, in
    double ept = 0;            ///< tendon eccentricity, in
    double cgpt = 0;           ///< tendon centroid, in
    double M0 = 0;             ///< girder weight moment at release, kip-ft
    double MnonComposite = 0;  ///< deck, diaphragms and other non-composite loads, kip-ft
    double Mcomposite = 0;     ///< overlay, barriers, wearing surface, other composite, kip-ft
};

/// The quantities both stages share: the segment moment, friction and anchor set and the tendon
/// force after seating.
struct SharedQuantities {
    double Ls = 0;    ///< governing segment length, ft
    double Mseg = 0;  ///< girder weight moment of that segment, kip-ft
    TendonFrictionAnchorSet friction;
    double Ppt = 0;  ///< tendon force after seating, kip
};

RunSettings SettingsOf(const CKordelDoc& d) {
    RunSettings r{d.DesignCode()};
    r.fpj = d.m_dStrandStressJacking;
    r.Aps = d.m_dStrandArea;
    r.fpjt = TendonJackingStress(d.m_nPTJackingBasis, d.m_dPtJackingFraction, d.m_dPTStrandFpy,
                                 d.m_dPTStrandFpu);
    r.Apt = d.m_dPtStrandArea;
    r.Lg = d.m_dGirderLength;
    r.pretensionComputed = d.m_nLossMode == kLossesComputed;
    r.tendonComputed = d.m_nTendonLossMode == kLossesComputed;
    r.refined = IsRefinedMethod(d.m_nLossMethod);
    return r;
}

/// Clears the tendon losses of an earlier run and sets the jacking stress and the stress limits
/// of the tendons.
void ResetTendonResults(CKordelDoc& d, double fpjt) {
    std::fill(std::begin(d.m_adPtTotalLoss), std::end(d.m_adPtTotalLoss), 0.0);
    std::fill(std::begin(d.m_adPtFrictionAnchorSet), std::end(d.m_adPtFrictionAnchorSet), 0.0);
    std::fill(std::begin(d.m_adTendonStressAtStation), std::end(d.m_adTendonStressAtStation), 0.0);
    d.m_adPtTotalLoss[kPtJackingStress] = fpjt;
    const TendonStressLimits limits =
        TendonStressLimitsOf(d.m_nPTStrandKind, d.m_dPTStrandFpy, d.m_dPTStrandFpu);
    d.m_adLossSecondStage[kSecondStageAllowJacking] = limits.jacking;
    d.m_adLossSecondStage[kSecondStageAllowAnchorage] = limits.anchorage;
    d.m_adLossSecondStage[kSecondStageAllowAnchorZone] = limits.anchorZone;
    d.m_adLossSecondStage[kSecondStageAllowService] = limits.service;
}

MidspanValues MidspanValuesOf(const CKordelDoc& d) {
    const int s50 = kStationMidspan;
    const bool transformed = TransformsStrandsForDeadLoads(d.m_nTransformStrandsMode);
    const int girderCase = transformed ? kSectionCaseRelease : kSectionCaseGirder;
    const int compositeCase = transformed ? kSectionCaseTransformedOverlay : kSectionCaseOverlay;
    const LoadEffectRecord& M = d.m_aMoment[s50];
    MidspanValues v;
    v.A = d.m_adAreaAtStation[s50][girderCase];
    v.I = d.m_adInertiaAtStation[s50][girderCase];
    v.Ic = d.m_adInertiaAtStation[s50][compositeCase];
    v.ybc = d.m_adCentroidAtStation[s50][compositeCase];
    v.F50 = d.m_adJackingForceAtStation[s50];
    v.cg = d.m_adStrandCgAtStation[s50];
    v.e = d.m_adStrandEccentricity[s50][kEccentricityRelease];
    v.ept = d.m_adPtEccentricity[s50][kEccentricityRelease];
    v.cgpt = d.m_adPtCg[s50];
    v.M0 = M[kCaseGirderRelease];
    v.MnonComposite = M[kCaseDeck] + M[kCaseDiaphragms] + M[kCaseOtherNonComposite];
    v.Mcomposite =
        M[kCaseOverlay] + M[kCaseBarriers] + M[kCaseWearingSurface] + M[kCaseOtherComposite];
    return v;
}

std::string SectionMessage(const char* what) {
    return Format(
        "Prestress losses with post-tensioning: %s cannot be computed (the "
        "section at mid-span has no area or inertia); it is taken as 0.",
        what);
}

/// The segment that governs the girder weight before the post-tensioning: the middle one of three
/// segments, else the longest (0 without segments), ft.
double GoverningSegmentLength(const CKordelDoc& d) {
    const int nSegments = std::clamp(d.m_nSegments, 0, kMaxSegmentSlots);
    if (nSegments == 3) return d.m_adSegments[1][kSegmentLength];
    double Ls = 0.0;
    for (int k = 0; k < nSegments; ++k) Ls = std::max(Ls, d.m_adSegments[k][kSegmentLength]);
    return Ls;
}

/// The quantities both stages share, computed afresh before each and stored for the report.
SharedQuantities ComputeSharedQuantities(CKordelDoc& d, const RunSettings& run, bool firstStage,
                                         PrestressMessages& messages) {
    SharedQuantities q;
    q.Ls = GoverningSegmentLength(d);
    // The segment lifted on its ends carries its own weight as a simple span.
    q.Mseg = d.m_dBeamWeight * q.Ls * q.Ls / 8.0;
    // The drop of the tendon centroid from the end to mid-length; station 51 stands next to
    // mid-span.
    const double sag = d.m_adPtCg[kStationLeftBearing] - d.m_adPtCg[kStationMidspan + 1];  // in
    if (d.m_dPtAnchorSet < 0.0) {
        messages.Show(
            "Prestress losses with post-tensioning: the anchor set is negative; it is taken "
            "as 0.");
    }
    const double anchorSet = std::max(d.m_dPtAnchorSet, 0.0);
    const std::optional<TendonFrictionAnchorSet> f = ComputeTendonFrictionAnchorSet(
        run.fpjt, sag, run.Lg, d.m_dPtWobbleK, d.m_dPtFrictionMu, anchorSet, d.m_dPTStrandEp);
    if (!f) {
        messages.Show(
            "Prestress losses with post-tensioning: the girder length is 0; the friction and "
            "anchor-set losses of the tendons are taken as 0.");
    }
    q.friction = f.value_or(TendonFrictionAnchorSet{});
    if (firstStage && !run.tendonComputed)
        q.Ppt = (run.fpjt - d.m_dPTSpecifiedReleaseLoss / 100.0 * run.fpjt) * run.Apt;
    else
        q.Ppt = TendonForceAfterSeating(run.fpjt, q.friction.FR, q.friction.AM, run.Apt);
    d.m_adLossSecondStage[kSecondStageSegmentLength] = q.Ls;
    d.m_adLossSecondStage[kSecondStageSegmentMoment] = q.Mseg;
    d.m_adLossSecondStage[kSecondStageTendonForce] = q.Ppt;
    return q;
}

/// Release, post-tensioning and final losses of the pretensioned strands given as percentages.
void StoreSpecifiedPretensionLosses(CKordelDoc& d, double fpj) {
    const double release = d.m_dSpecifiedReleaseLoss / 100.0 * fpj;
    d.m_adTotalLoss[kTotalLossRelease] = release;
    d.m_adLossSecondStage[kSecondStageLoss] = release;
    d.m_adTotalLoss[kTotalLossFinal] = d.m_dSpecifiedFinalLoss / 100.0 * fpj;
}

/// The refined losses of the pretensioned strands up to the post-tensioning and to final, with
/// the shortening the tendons cause; stores them and their terms for the report.
PretensionLossTerms ComputePretensionLosses(CKordelDoc& d, const RunSettings& run,
                                            const MidspanValues& s, PrestressMessages& messages) {
    const SharedQuantities q = ComputeSharedQuantities(d, run, true, messages);
    PretensionLossTerms t;
    const double K = RelaxationBeforeTransferDivisor(d.m_nStrandKind, run.designCode);
    t.RE1 =
        messages.Take(RelaxationBeforeTransfer(d.m_dTransferAge, run.fpj, d.m_dStrandFpy, K), 0.0,
                      Format("Prestress losses: the relaxation before transfer cannot "
                             "be computed for a transfer age of %g days and fpy = %g "
                             "ksi; it is taken as 0.",
                             d.m_dTransferAge, d.m_dStrandFpy));
    t.ES = messages.Take(ElasticShorteningLoss(run.Aps, run.fpj - t.RE1, s.A, s.I, s.e, q.Mseg,
                                               d.m_dBeamEci, d.m_dStrandEp),
                         0.0, SectionMessage("the elastic shortening of the strands"));
    t.SH = ShrinkageLossRefined(d.m_dRelativeHumidity);
    const double Pi = PretensionForceAfterLoss(s.F50, t.ES + t.RE1, run.Aps);  // kip
    const double fcgp = messages.Take(StressAtStrands(Pi, s.A, s.I, s.e, q.Mseg), 0.0,
                                      SectionMessage("the concrete stress at the strands"));
    const LossesToDeck toDeck = PretensionLossesToDeck(d.m_dAgeAtDeckCasting, t.SH, fcgp);
    t.SHdeck = toDeck.shrinkage;
    t.CRdeck = toDeck.creep;
    // The post-tensioning shortens the bonded strands.
    const double fpt =
        messages.Take(ConcreteStressAtLevel(q.Ppt, s.ept, s.M0, s.A, s.I, s.e), 0.0,
                      SectionMessage("the stress of the post-tensioning at the strands"));
    t.ESpt = messages.Take(ElasticShorteningDetailed(d.m_dStrandEp, d.m_dBeamEc, fpt), 0.0,
                           "Prestress losses with post-tensioning: Ec of the "
                           "girder is 0; the shortening of the strands by the "
                           "tendons is taken as 0.");
    const double dfcdp =
        messages.Take(LoadStressAtStrands(s.MnonComposite, s.e, s.I), 0.0,
                      SectionMessage("the stress of the non-composite loads at the strands")) +
        messages.Take(LoadStressAtStrands(s.Mcomposite, s.ybc - s.cg, s.Ic), 0.0,
                      SectionMessage("the stress of the composite loads at the strands"));
    t.CR = CreepLossRefined(fcgp, dfcdp - fpt);
    t.RE2 = RelaxationAfterTransfer(d.m_nStrandKind, run.designCode, t.ES, t.SH, t.CR);
    const PretensionLossTotals total = TotalPretensionLosses(t);

    d.m_adLossRelaxation[kRelaxationBeforeTransfer] = t.RE1;
    d.m_adLossRelaxation[kRelaxationAfterTransfer] = t.RE2;
    d.m_adLossElasticShortening[kElasticFcgp] = fcgp;
    d.m_adLossElasticShortening[kElasticLoss] = t.ES;
    d.m_dLossShrinkage = t.SH;
    d.m_adLossCreep[kCreepLoss] = t.CR;
    d.m_adLossCreep[kCreepCompositeModulus] = SectionModulus(s.Ic, s.ybc - s.cg).value_or(0.0);
    d.m_adLossCreep[kCreepMinusDfcdp] = -dfcdp;
    d.m_adLossWork[kLossWorkSps] = SectionModulus(s.I, s.e).value_or(0.0);
    d.m_adLossWork[kLossWorkPi] = Pi;
    d.m_adLossApprox[kApproxFcgpFromPt] = fpt;
    d.m_adLossSecondStage[kSecondStageShrinkFactor] = toDeck.shrinkFactor;
    d.m_adLossSecondStage[kSecondStageShrinkToDeck] = t.SHdeck;
    d.m_adLossSecondStage[kSecondStageCreepFactor] = toDeck.creepFactor;
    d.m_adLossSecondStage[kSecondStageCreepToDeck] = t.CRdeck;
    d.m_adLossSecondStage[kSecondStageEsFromPt] = t.ESpt;
    d.m_adLossSecondStage[kSecondStageLoss] = total.atPostTensioning;
    d.m_adTotalLoss[kTotalLossRelease] = total.release;
    d.m_adTotalLoss[kTotalLossFinal] = total.final;
    return t;
}

/// The loss at post-tensioning in percent of the jacking stress.
void StoreLossAtPostTensioningPercent(CKordelDoc& d, double fpj) {
    if (fpj != 0.0) {
        d.m_adLossSecondStage[kSecondStageLossPercent] =
            d.m_adLossSecondStage[kSecondStageLoss] / fpj * 100.0;
    }
}

/// The pretensioning force at mid-span after the release losses, computed or specified, kip.
double PretensionForceAtRelease(const CKordelDoc& d, const RunSettings& run, const MidspanValues& s,
                                const PretensionLossTerms& t) {
    const double loss =
        run.pretensionComputed ? t.ES + t.RE1 : d.m_dSpecifiedReleaseLoss / 100.0 * run.fpj;
    return PretensionForceAfterLoss(s.F50, loss, run.Aps);
}

/// Tendon losses at post-tensioning and at final given as percentages.
void StoreSpecifiedTendonLosses(CKordelDoc& d, double fpjt) {
    d.m_adPtTotalLoss[kPtLossStage] = d.m_dPTSpecifiedReleaseLoss / 100.0 * fpjt;
    d.m_adPtTotalLoss[kPtLossFinal] = d.m_dPTSpecifiedFinalLoss / 100.0 * fpjt;
}

void StoreFrictionAnchorSet(CKordelDoc& d, const TendonFrictionAnchorSet& f) {
    d.m_adPtFrictionAnchorSet[kPtAngleChange] = f.alpha;
    d.m_adPtFrictionAnchorSet[kPtFrictionLoss] = f.FR;
    d.m_adPtFrictionAnchorSet[kPtFrictionPerInch] = f.p;
    d.m_adPtFrictionAnchorSet[kPtAnchorSetLoss] = f.AM;
    d.m_adPtFrictionAnchorSet[kPtAnchorageLoss] = f.DA;
    d.m_adPtFrictionAnchorSet[kPtAnchorSetLength] = f.xa;
}

/// Tendon stress along the girder after seating, by the stressing end of the first tendon: at the
/// anchorages, at the ends of the anchor zones and at every station.
void StoreTendonStressAlongGirder(CKordelDoc& d, const RunSettings& run,
                                  const TendonFrictionAnchorSet& f, PrestressMessages& messages) {
    const std::string& end = d.m_aTendons[0].m_strStressingEnd;
    const TendonEndStresses at = TendonEndStressesOf(f, run.fpjt, run.Lg);
    const bool left = end == "L", right = end == "R", both = end == "B";
    double* total = d.m_adPtTotalLoss;
    if (left) {
        total[kPtLeftAnchorage] = at.anchorage;
        total[kPtLeftAnchorZoneEnd] = at.anchorZoneEnd;
        total[kPtRightAnchorage] = at.deadEnd;
        total[kPtRightAnchorZoneEnd] = at.deadEnd;
    } else if (right) {
        total[kPtRightAnchorage] = at.anchorage;
        total[kPtRightAnchorZoneEnd] = at.anchorZoneEnd;
        total[kPtLeftAnchorage] = at.deadEnd;
        total[kPtLeftAnchorZoneEnd] = at.deadEnd;
    } else if (both) {
        total[kPtLeftAnchorage] = at.anchorage;
        total[kPtRightAnchorage] = at.anchorage;
        total[kPtLeftAnchorZoneEnd] = at.anchorZoneEnd;
        total[kPtRightAnchorZoneEnd] = at.anchorZoneEnd;
    } else {
        messages.Show(
            Format("Prestress losses with post-tensioning: the stressing end "
                   "\"%s\" of the first tendon is not L, R or B; the tendon "
                   "stresses along the girder are taken as 0.",
                   end.c_str()));
        return;
    }
    for (int i = 0; i < kStationCount; ++i) {
        const double x = d.m_dEndDistance + d.m_adStationX[i];  // ft from the left girder end
        const bool fromLeft = left || (both && x <= run.Lg / 2.0);
        d.m_adTendonStressAtStation[i] = TendonStressAfterSeating(f, run.fpjt, x, run.Lg, fromLeft);
    }
}

/// The time-dependent losses of the tendons under the pretensioning force Pi (kip) at release;
/// stores them, their terms and the tendon losses at post-tensioning and at final.
void ComputeTendonLosses(CKordelDoc& d, const RunSettings& run, const MidspanValues& s,
                         const SharedQuantities& q, double Pi, PrestressMessages& messages) {
    const TendonFrictionAnchorSet& f = q.friction;
    const double fcgpt = messages.Take(StressAtStrands(q.Ppt, s.A, s.I, s.ept, s.M0), 0.0,
                                       SectionMessage("the concrete stress at the tendons"));
    const int N = TendonsInUse(d);
    // The tendons are stressed long after release (30 days before the deck is cast), the girder
    // at its full strength: its modulus then is Ec, the Standard Specifications' Eci of the
    // transfer of the tendons' force; fcgpt is their fcir.
    const double ESt = messages.Take(
        TendonElasticShortening(run.designCode, N, d.m_dStrandEp, d.m_dBeamEc, fcgpt), 0.0,
        "Prestress losses with post-tensioning: Ec of the girder is "
        "0; the elastic shortening of the tendons is taken as 0.");
    const double SHt = TendonShrinkageLoss(d.m_dRelativeHumidity);
    const double dfcdpt =
        messages.Take(LoadStressAtStrands(s.MnonComposite, s.ept, s.I), 0.0,
                      SectionMessage("the stress of the non-composite loads at the tendons")) +
        messages.Take(LoadStressAtStrands(s.Mcomposite, s.ybc - s.cgpt, s.Ic), 0.0,
                      SectionMessage("the stress of the composite loads at the tendons"));
    // The pretensioning at release and the segment weight, at the tendon level.
    const double fps =
        messages.Take(ConcreteStressAtLevel(Pi, s.e, q.Mseg, s.A, s.I, s.ept), 0.0,
                      SectionMessage("the stress of the pretensioning at the tendons"));
    const double CRt = CreepLossRefined(fcgpt, dfcdpt - fps);
    const double REt = TendonRelaxationLoss(d.m_nStrandKind, run.designCode, f.FR, ESt, SHt, CRt);
    const TendonLossTotals total = TotalTendonLosses(f.FR, f.AM, ESt, SHt, CRt, REt);

    double* ss = d.m_adLossSecondStage;
    ss[kSecondStageSpt] = SectionModulus(s.I, s.ept).value_or(0.0);
    ss[kSecondStageTendonFcgp] = fcgpt;
    ss[kSecondStageTendonEs] = ESt;
    ss[kSecondStageTendonSh] = SHt;
    ss[kSecondStageTendonCr] = CRt;
    ss[kSecondStageTendonRe] = REt;
    ss[kSecondStageScpt] = SectionModulus(s.Ic, s.ybc - s.cgpt).value_or(0.0);
    ss[kSecondStageMinusDfcdpt] = -dfcdpt;
    ss[kSecondStageStressFromStrands] = fps;
    d.m_adPtTotalLoss[kPtLossStage] = total.atPostTensioning;
    d.m_adPtTotalLoss[kPtLossFinal] = total.final;
}

}  // namespace

void CKordelDoc::ComputeLossesWithPostTensioning() {
    PrestressMessages messages;
    const RunSettings run = SettingsOf(*this);
    ResetTendonResults(*this, run.fpjt);
    if ((run.pretensionComputed || run.tendonComputed) && !run.refined) {
        messages.Show(
            "Prestress losses: the LRFD 6th edition loss methods (detailed and approximate) do not "
            "compute the losses of a post-tensioned girder. The computed pretensioning and tendon "
            "losses are taken as 0 and the tendon forces after losses as 0; choose the "
            "\"Standard Specs\" or \"LRFD 3rd edition\" method, or specify the losses.");
    }
    const MidspanValues s = MidspanValuesOf(*this);

    // Stage 1: the pretensioned strands.
    PretensionLossTerms pretension;
    if (!run.pretensionComputed)
        StoreSpecifiedPretensionLosses(*this, run.fpj);
    else if (run.refined)
        pretension = ComputePretensionLosses(*this, run, s, messages);
    StoreLossAtPostTensioningPercent(*this, run.fpj);

    // Stage 2: the tendons.
    if (!run.tendonComputed) {
        StoreSpecifiedTendonLosses(*this, run.fpjt);
        return;
    }
    if (!run.refined) return;
    const double Pi = PretensionForceAtRelease(*this, run, s, pretension);  // kip
    const SharedQuantities q = ComputeSharedQuantities(*this, run, false, messages);
    StoreFrictionAnchorSet(*this, q.friction);
    StoreTendonStressAlongGirder(*this, run, q.friction, messages);
    ComputeTendonLosses(*this, run, s, q, Pi, messages);
}

}  // namespace kordel
