// Prestress losses of the pretensioned strands, in ksi, computed once per analysis from the
// section and the loads at midspan (station 50): specified percentages of the jacking stress, or
// one of four methods: 1 the refined estimate of the Standard Specifications, 2 that of the
// earlier LRFD article, 3 the refined time-dependent losses of LRFD 5.9.5.4 by stage, 4 the
// approximate long-term losses of LRFD 5.9.5.3. A girder that is post-tensioned as well takes its
// own road (ComputeLossesWithPostTensioning).
#include <algorithm>
#include <optional>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/core/aashto_losses.h"
#include "engine/core/aashto_section.h"
#include "engine/core/prestress_messages.h"
#include "platform/text_format.h"

namespace kordel {
namespace {

/// The section values at midspan that the methods read, chosen by the strand transformation.
struct MidspanSection {
    double A;        ///< area of the section at release, in2
    double I;        ///< inertia of the section at release, in4
    double ybPrime;  ///< centroid of the girder in service, in
    double IPrime;   ///< inertia of the girder in service, in4
    double Ic;       ///< inertia of the composite section, in4
    double ybc;      ///< centroid of the composite section, in
};

/// The midspan values of `doc`: the gross girder and composite section (cases 0 and 2), or with
/// `transformed` the sections with the strands transformed (cases 3, 4 and 6).
MidspanSection MidspanSectionOf(const CKordelDoc& doc, bool transformed) {
    const double* A = doc.m_adAreaAtStation[kStationMidspan];
    const double* yb = doc.m_adCentroidAtStation[kStationMidspan];
    const double* I = doc.m_adInertiaAtStation[kStationMidspan];
    if (!transformed) {
        return {A[kSectionCaseGirder], I[kSectionCaseGirder],  yb[kSectionCaseGirder],
                I[kSectionCaseGirder], I[kSectionCaseOverlay], yb[kSectionCaseOverlay]};
    }
    return {A[kSectionCaseRelease],
            I[kSectionCaseRelease],
            yb[kSectionCaseFinal],
            I[kSectionCaseFinal],
            I[kSectionCaseTransformedOverlay],
            yb[kSectionCaseTransformedOverlay]};
}

/// One run of the loss computation: the shared inputs, the messages, and one routine per method.
/// Each routine writes the members of its method and returns the release and final losses.
class LossRun {
  public:
    struct Totals {
        double release = 0.0;  ///< ksi
        double final = 0.0;    ///< ksi
    };

    LossRun(CKordelDoc& doc, double jackingStress, double strandArea)
        : d(doc),
          fpj(jackingStress),
          Aps(strandArea),
          F50(doc.m_adJackingForceAtStation[kStationMidspan]),
          cg(doc.m_adStrandCgAtStation[kStationMidspan]),
          e(doc.m_adStrandEccentricity[kStationMidspan][kEccentricityRelease]),
          M(doc.m_aMoment[kStationMidspan]),
          Ep(doc.m_dStrandEp),
          Eci(doc.m_dBeamEci),
          Ec(doc.m_dBeamEc),
          designCode(doc.DesignCode()),
          composite(doc.m_bCompositeDeck != 0) {}

    Totals Refined();
    Totals Detailed();
    Totals Approximate();

  private:
    /// The detailed method from transfer to deck placement.
    struct TransferToDeck {
        double Kid = 0;    ///< transformed-section coefficient of the girder
        double e3 = 0;     ///< strand eccentricity on the transformed girder section, in
        double fcgp = 0;   ///< concrete stress at the strands at transfer, ksi
        double ES = 0;     ///< elastic shortening, ksi
        double SR = 0;     ///< shrinkage, ksi
        double CR = 0;     ///< creep, ksi
        double R1 = 0;     ///< relaxation, ksi
        double total = 0;  ///< SR + CR + R1, ksi
    };
    /// The detailed method from deck placement to final.
    struct DeckToFinal {
        double Kdf = 0;    ///< transformed-section coefficient of the composite section
        double dfcd = 0;   ///< stress change at the strands after transfer, ksi
        double dfcdf = 0;  ///< stress at the strands from the deck shrinkage, ksi
        double SD = 0;     ///< shrinkage, ksi
        double CD = 0;     ///< creep, ksi
        double R2 = 0;     ///< relaxation, ksi
        double SS = 0;     ///< gain from the deck shrinkage, ksi
        double total = 0;  ///< SD + CD + R2 - SS, ksi
    };
    /// Elastic gains of the loads placed after transfer, ksi.
    struct ElasticGains {
        double nonComposite = 0;
        double composite = 0;
        double liveLoad = 0;
    };

    TransferToDeck DetailedTransferToDeck(const MidspanSection& s);
    DeckToFinal DetailedDeckToFinal(const MidspanSection& s, const TransferToDeck& first);
    void DetailedDeckShrinkage(DeckToFinal& second, double epc);
    ElasticGains DetailedElasticGains(const MidspanSection& s);
    void StoreDetailed(const MidspanSection& s, const TransferToDeck& first,
                       const DeckToFinal& second, const ElasticGains& gains);
    /// The message of a detailed-method term that cannot be computed.
    static std::string Cannot(const char* what, const char* neutral) {
        return Format(
            "Prestress losses (LRFD detailed method): %s cannot be computed; it is "
            "taken as %s.",
            what, neutral);
    }

    /// `value`, or `neutral` after a message. A girder without strands and without force gets
    /// its neutral values without a message: it has no losses to report.
    double Take(std::optional<double> value, double neutral, const std::string& text) {
        if (value) return *value;
        if (Aps > 0.0 || F50 != 0.0) messages.Show(text);
        return neutral;
    }

    CKordelDoc& d;
    PrestressMessages messages;
    const double fpj;           ///< jacking stress, ksi
    const double Aps;           ///< strand area, in2
    const double F50;           ///< anchored force at jacking stress at midspan, kip
    const double cg;            ///< strand centroid at midspan, in
    const double e;             ///< strand eccentricity at midspan, release section, in
    const LoadEffectRecord& M;  ///< moments at midspan, kip-ft [LoadCase]
    const double Ep, Eci, Ec;   ///< moduli, ksi
    const CodeEdition designCode;
    const bool composite;
};

// Methods 1 and 2: the refined estimates of the Standard Specifications and the earlier LRFD.
LossRun::Totals LossRun::Refined() {
    const MidspanSection s =
        MidspanSectionOf(d, TransformsStrandsForDeadLoads(d.m_nTransformStrandsMode));
    const double K = RelaxationBeforeTransferDivisor(d.m_nStrandKind, designCode);
    const double RE1 = Take(RelaxationBeforeTransfer(d.m_dTransferAge, fpj, d.m_dStrandFpy, K), 0.0,
                            Format("Prestress losses: the relaxation before transfer cannot be "
                                   "computed for a transfer age of %g days and fpy = %g ksi; "
                                   "it is taken as 0.",
                                   d.m_dTransferAge, d.m_dStrandFpy));
    const double M0 = M[kCaseGirderRelease];
    const double ES =
        Take(ElasticShorteningLoss(Aps, fpj - RE1, s.A, s.I, e, M0, Eci, Ep), 0.0,
             "Prestress losses: the elastic shortening cannot be computed (the girder section at "
             "midspan or the strand modulus Ep is 0); it is taken as 0.");
    const double SH = ShrinkageLossRefined(d.m_dRelativeHumidity);

    const double Pi = F50 - (ES + RE1) * Aps;  // kip
    const double fcgp = Take(StressAtStrands(Pi, s.A, s.I, e, M0), 0.0,
                             "Prestress losses: the girder section at midspan has no area or "
                             "inertia; the concrete stress at the strands is taken as 0.");
    const double ecp = s.ybc - cg;  // strands below the composite centroid, in
    const double dfcdp =
        Take(LoadStressAtStrands(M[kCaseDeck] + M[kCaseDiaphragms] + M[kCaseOtherNonComposite], e,
                                 s.I),
             0.0,
             "Prestress losses: the girder section at midspan has no inertia; the stress of the "
             "non-composite loads at the strands is taken as 0.") +
        Take(LoadStressAtStrands(M[kCaseOverlay] + M[kCaseBarriers] + M[kCaseWearingSurface] +
                                     M[kCaseOtherComposite],
                                 ecp, s.Ic),
             0.0,
             "Prestress losses: the composite section at midspan has no inertia; the stress of "
             "the composite loads at the strands is taken as 0.");
    const double CR = CreepLossRefined(fcgp, dfcdp);
    const double RE2 = RelaxationAfterTransfer(d.m_nStrandKind, designCode, ES, SH, CR);

    d.m_adLossRelaxation[kRelaxationBeforeTransfer] = RE1;
    d.m_adLossRelaxation[kRelaxationAfterTransfer] = RE2;
    d.m_adLossElasticShortening[kElasticFcgp] = fcgp;
    d.m_adLossElasticShortening[kElasticLoss] = ES;
    d.m_dLossShrinkage = SH;
    d.m_adLossCreep[kCreepLoss] = CR;
    d.m_adLossCreep[kCreepCompositeModulus] = ecp != 0.0 ? s.Ic / ecp : 0.0;
    d.m_adLossCreep[kCreepMinusDfcdp] = -dfcdp;
    d.m_adLossWork[kLossWorkSps] = e != 0.0 ? s.I / e : 0.0;
    d.m_adLossWork[kLossWorkPi] = Pi;
    const RefinedLossTotals total = TotalRefinedLosses(ES, RE1, SH, CR, RE2);
    return {total.release, total.final};
}

// Method 3: the refined time-dependent losses of LRFD 5.9.5.4, always on the transformed sections.
LossRun::Totals LossRun::Detailed() {
    const MidspanSection s = MidspanSectionOf(d, true);
    d.m_adTotalLoss[kTotalLossDetailedCleared] = 0.0;
    const TransferToDeck first = DetailedTransferToDeck(s);
    const DeckToFinal second = DetailedDeckToFinal(s, first);
    const ElasticGains gains = DetailedElasticGains(s);
    StoreDetailed(s, first, second, gains);
    return {first.ES, DetailedFinalLoss(first.total, second.total, first.ES, gains.nonComposite,
                                        gains.composite, gains.liveLoad)};
}

// Transfer to deck placement.
LossRun::TransferToDeck LossRun::DetailedTransferToDeck(const MidspanSection& s) {
    const double psiTfTi = static_cast<double>(d.m_recCreepGirderFinalFromTransfer.m_fPsi);
    const double psiTdTi = static_cast<double>(d.m_recCreepGirderDeckFromTransfer.m_fPsi);
    const double epsBid = static_cast<double>(d.m_recShrinkGirderTransferToDeck.m_fStrain);
    const double eg = d.m_dSectionYb - cg;  // in
    TransferToDeck t;
    t.Kid = Take(
        TransformedSectionCoefficient(Ep, Eci, Aps, d.m_dSectionArea, d.m_dSectionIxx, eg, psiTfTi),
        1.0, Cannot("Kid (the girder section, Eci or the creep coefficient gives no value)", "1"));
    t.SR = GirderShrinkageLoss(epsBid, Ep, t.Kid);
    t.e3 = d.m_adCentroidAtStation[kStationMidspan][kSectionCaseRelease] - cg;  // in
    t.fcgp = Take(StressAtStrands(F50, s.A, s.I, t.e3, M[kCaseGirder]), 0.0,
                  Cannot("fcgp (the transformed girder section at midspan has no area "
                         "or inertia)",
                         "0"));
    t.CR = Take(CreepLossToDeck(Ep, Eci, t.fcgp, psiTdTi, t.Kid), 0.0,
                Cannot("the creep loss before the deck (Eci is 0)", "0"));
    t.ES = Take(ElasticShorteningDetailed(Ep, Eci, t.fcgp), 0.0,
                Cannot("the elastic shortening", "0"));
    t.R1 = Take(RelaxationLossDetailed(d.m_nStrandKind, fpj - t.ES, d.m_dStrandFpy), 0.0,
                Cannot("the relaxation (fpy is 0)", "0"));
    t.total = LossTransferToDeck(t.SR, t.CR, t.R1);
    return t;
}

// Deck placement to final, on the composite section.
LossRun::DeckToFinal LossRun::DetailedDeckToFinal(const MidspanSection& s,
                                                  const TransferToDeck& first) {
    const double psiTfTi = static_cast<double>(d.m_recCreepGirderFinalFromTransfer.m_fPsi);
    const double psiTdTi = static_cast<double>(d.m_recCreepGirderDeckFromTransfer.m_fPsi);
    const double psiTfTd = static_cast<double>(d.m_recCreepGirderFinalFromDeck.m_fPsi);
    const double epsBdf = static_cast<double>(d.m_fShrinkGirderDeckToFinal);
    const double Ac = d.m_adAreaAtStation[kStationMidspan][kSectionCaseOverlay];
    const double Ic2 = d.m_adInertiaAtStation[kStationMidspan][kSectionCaseOverlay];
    const double epc = d.m_adCentroidAtStation[kStationMidspan][kSectionCaseOverlay] - cg;  // in
    const double Ag = d.m_dSectionArea;
    const double Ig = d.m_dSectionIxx;
    const double eg = d.m_dSectionYb - cg;  // in
    DeckToFinal t;
    t.Kdf = Take(
        TransformedSectionCoefficient(Ep, Eci, Aps, Ac, Ic2, epc, psiTfTi), 1.0,
        Cannot("Kdf (the composite section, Eci or the creep coefficient gives no value)", "1"));
    t.SD = GirderShrinkageLoss(epsBdf, Ep, t.Kdf);
    // The loss force of the first stage acting on the gross girder, the deck and diaphragms on
    // the girder, and the barriers and wearing surface on the composite section.
    t.dfcd =
        -Take(StressAtStrands(first.total * Aps, Ag, Ig, eg, 0.0), 0.0,
              Cannot("the stress of the first-stage losses (the girder section is 0)", "0")) -
        Take(LoadStressAtStrands(M[kCaseDeck] + M[kCaseDiaphragms], s.ybPrime - cg, s.IPrime), 0.0,
             Cannot("the stress of the deck weight (the girder inertia is 0)", "0")) -
        Take(LoadStressAtStrands(M[kCaseBarriers] + M[kCaseWearingSurface], s.ybc - cg, s.Ic), 0.0,
             Cannot("the stress of the composite loads (the composite inertia is 0)", "0"));
    t.CD = Take(
        CreepLossDeckToFinal(Ep, Eci, Ec, first.fcgp, psiTfTi, psiTdTi, t.dfcd, psiTfTd, t.Kdf),
        0.0, Cannot("the creep loss after the deck (Eci or Ec is 0)", "0"));
    t.R2 = first.R1;  // the relaxation after the deck equals that before it
    if (composite) DetailedDeckShrinkage(t, epc);
    t.total = LossDeckToFinal(t.SD, t.CD, t.R2, t.SS);
    return t;
}

// The shrinkage of a composite deck: a load case of its own on the composite section (PCI
// guidelines), or a gain of the strands.
void LossRun::DetailedDeckShrinkage(DeckToFinal& t, double epc) {
    const double psiTfTd = static_cast<double>(d.m_recCreepGirderFinalFromDeck.m_fPsi);
    const double psiDeck = static_cast<double>(d.m_recCreepDeckFinal.m_fPsi);
    const double epsDdf = static_cast<double>(d.m_recShrinkDeckToFinal.m_fStrain);
    const double Ac = d.m_adAreaAtStation[kStationMidspan][kSectionCaseOverlay];
    const double Ic2 = d.m_adInertiaAtStation[kStationMidspan][kSectionCaseOverlay];
    const double yb2 = d.m_adCentroidAtStation[kStationMidspan][kSectionCaseOverlay];
    const DeckInUse entered = DeckOf(d);
    const ShrinkingDeck deck =
        ShrinkingDeckOf(entered.deck, entered.overlay, entered.wearingSurface, d.m_dEffFlangeWidth2,
                        entered.haunchWidth, entered.haunch, d.m_dCompositeHeight, yb2);
    d.m_adLossApprox[kApproxDeckArea] = deck.Ad;
    d.m_adLossApprox[kApproxDeckEccentricity] = deck.ed;
    const double force = Take(DeckShrinkageForce(epsDdf, deck.Ad, d.m_dDeckEc, psiDeck), 0.0,
                              Cannot("the deck shrinkage force", "0"));
    if (d.m_nDetailedLossBasis == kDeckShrinkagePciGuidelines) {
        // The force is applied to the composite section as a load case of its own.
        d.m_dDeckShrinkageForce = force;
        return;
    }
    t.dfcdf = Take(DeckShrinkageStressAtStrands(force, Ac, Ic2, epc, deck.ed), 0.0,
                   Cannot("the stress of the deck shrinkage (the composite section is 0)", "0"));
    t.SS = Take(DeckShrinkageGain(Ep, Ec, t.dfcdf, t.Kdf, psiTfTd), 0.0,
                Cannot("the deck shrinkage gain (Ec is 0)", "0"));
}

// Elastic gains of the loads placed after transfer. The non-composite loads act on the girder in
// service, whose centroid and inertia go together (case 4).
LossRun::ElasticGains LossRun::DetailedElasticGains(const MidspanSection& s) {
    ElasticGains g;
    g.nonComposite = Take(
        ElasticGain(Ep, Ec,
                    M[kCaseDeck] + M[kCaseOverlay] + M[kCaseDiaphragms] + M[kCaseOtherNonComposite],
                    s.ybPrime - cg, s.IPrime),
        0.0, Cannot("the elastic gain of the non-composite loads", "0"));
    g.composite = Take(ElasticGain(Ep, Ec,
                                   M[kCaseBarriers] + M[kCaseWearingSurface] +
                                       M[kCaseOtherComposite] + M[kCaseRestraintPositive],
                                   s.ybc - cg, s.Ic),
                       0.0, Cannot("the elastic gain of the composite loads", "0"));
    g.liveLoad =
        d.m_bOmitElasticGain != 0
            ? 0.0
            : Take(ElasticGain(Ep, Ec, M[kCaseLiveLoad] + M[kCasePedestrian], s.ybc - cg, s.Ic),
                   0.0, Cannot("the elastic gain of the live load", "0"));
    return g;
}

void LossRun::StoreDetailed(const MidspanSection& s, const TransferToDeck& first,
                            const DeckToFinal& second, const ElasticGains& gains) {
    d.m_adLossIntermediate[kIntermediateKid] = first.Kid;
    d.m_adLossIntermediate[kIntermediateKdf] = second.Kdf;
    d.m_adLossIntermediate[kIntermediateDfcd] = second.dfcd;
    d.m_adLossIntermediate[kIntermediateDfcdf] = second.dfcdf;
    d.m_adLossElasticShortening[kElasticFcgp] = first.fcgp;
    d.m_adLossWork[kLossWorkSps] = SectionModulus(s.I, first.e3).value_or(0.0);
    d.m_adLossWork[kLossWorkPi] = F50;
    d.m_adLossDetailed[kDetailedR1] = first.R1;
    d.m_adLossDetailed[kDetailedSR] = first.SR;
    d.m_adLossDetailed[kDetailedCR] = first.CR;
    d.m_adLossDetailed[kDetailedToDeck] = first.total;
    d.m_adLossDetailed[kDetailedR2] = second.R2;
    d.m_adLossDetailed[kDetailedSD] = second.SD;
    d.m_adLossDetailed[kDetailedCD] = second.CD;
    d.m_adLossDetailed[kDetailedSS] = second.SS;
    d.m_adLossDetailed[kDetailedDeckToFinal] = second.total;
    d.m_adTotalLoss[kTotalLossToDeckPercent] = first.total / fpj * 100.0;
    d.m_adTotalLoss[kTotalLossDeckToFinalPercent] = second.total / fpj * 100.0;
    d.m_adLossApprox[kApproxDetailedEs] = first.ES;
    d.m_adLossApprox[kApproxGainNonComposite] = gains.nonComposite;
    d.m_adLossApprox[kApproxGainComposite] = gains.composite;
    d.m_adLossApprox[kApproxGainLiveLoad] = gains.liveLoad;
}

// Method 4: the approximate long-term losses of LRFD 5.9.5.3.
LossRun::Totals LossRun::Approximate() {
    const bool transformed = TransformsStrandsForDeadLoads(d.m_nTransformStrandsMode);
    const MidspanSection s = MidspanSectionOf(d, transformed);
    // No relaxation before transfer in this method: the strands stand at fpj until release.
    const double ES =
        Take(ElasticShorteningLoss(Aps, fpj, s.A, s.I, e, M[kCaseGirderRelease], Eci, Ep), 0.0,
             "Prestress losses: the elastic shortening cannot be computed (the girder section at "
             "midspan or the strand modulus Ep is 0); it is taken as 0.");
    double longTerm = 0.0;  // ksi
    if (composite) {
        const double gammaH = ApproxHumidityFactor(d.m_dRelativeHumidity);
        const double gammaSt = Take(ApproxStrengthFactor(d.m_dBeamFci), 1.0,
                                    "Prestress losses: gamma_st cannot be computed for this f'ci; "
                                    "it is taken as 1.");
        std::optional<ApproxLongTermLoss> loss =
            ApproximateLongTermLoss(fpj, Aps, d.m_dSectionArea, gammaH, gammaSt, d.m_nStrandKind);
        if (!loss) {
            Take(std::nullopt, 0.0,
                 "Prestress losses: the girder area is 0; the creep term of the long-term loss is "
                 "taken as 0.");
            loss = ApproximateLongTermLoss(fpj, 0.0, 1.0, gammaH, gammaSt, d.m_nStrandKind);
        }
        d.m_adLossApprox[kApproxGammaH] = gammaH;
        d.m_adLossApprox[kApproxGammaSt] = gammaSt;
        d.m_adLossDetailed[kDetailedCD] = loss->creep;
        d.m_adLossDetailed[kDetailedSD] = loss->shrinkage;
        d.m_adLossDetailed[kDetailedR2] = loss->relaxation;
        longTerm = loss->Total();
    } else {
        longTerm = LumpSumLongTermLoss(d.m_nSuperstructureType, d.m_dBeamFc);
    }
    d.m_adLossElasticShortening[kElasticLoss] = ES;
    d.m_adLossDetailed[kDetailedDeckToFinal] = longTerm;
    d.m_adTotalLoss[kTotalLossDeckToFinalPercent] = longTerm / fpj * 100.0;
    // With the strands transformed into the section the elastic shortening is in the stresses
    // already: it is not counted as a loss.
    if (transformed) return {0.0, longTerm};
    return {ES, ES + longTerm};
}

}  // namespace

void CKordelDoc::ComputeLosses() {
    // Common start: no value of an earlier run survives.
    std::fill(std::begin(m_adLossRelaxation), std::end(m_adLossRelaxation), 0.0);
    std::fill(std::begin(m_adLossElasticShortening), std::end(m_adLossElasticShortening), 0.0);
    m_dLossShrinkage = 0.0;
    std::fill(std::begin(m_adLossCreep), std::end(m_adLossCreep), 0.0);
    std::fill(std::begin(m_adLossWork), std::end(m_adLossWork), 0.0);
    std::fill(std::begin(m_adTotalLoss), std::end(m_adTotalLoss), 0.0);
    std::fill(std::begin(m_adLossDetailed), std::end(m_adLossDetailed), 0.0);
    std::fill(std::begin(m_adLossIntermediate), std::end(m_adLossIntermediate), 0.0);
    std::fill(std::begin(m_adLossApprox), std::end(m_adLossApprox), 0.0);
    std::fill(std::begin(m_adLossSecondStage), std::end(m_adLossSecondStage), 0.0);
    m_dDeckShrinkageForce = 0.0;

    const double fpj = m_dPullFraction * m_dStrandFpu;  // ksi
    m_dStrandStressJacking = fpj;
    const bool forceEntry = m_nPretensionEntryMode != kEntryStrandPattern;
    double Aps = 0.0;  // in2
    if (!forceEntry)
        Aps = m_nStrandCount * m_dStrandUnitArea;
    else if (fpj != 0.0)
        Aps = m_dPForceJacking / fpj;
    m_dStrandArea = Aps;

    if (TendonsInUse(*this) > 0) {
        ComputeLossesWithPostTensioning();
    } else if (fpj == 0.0) {
        // Nothing is jacked: no loss can be put against a jacking stress. A girder that has strands
        // or a force is told so.
        const bool prestressed = forceEntry ? m_dPForceJacking != 0.0 : m_nStrandCount > 0;
        if (prestressed) {
            PrestressMessages().Show(
                "Prestress losses: the jacking stress of the strands (pull fraction x fpu) is 0; "
                "the losses are taken as 0.");
        }
    } else if (m_nLossMode != kLossesComputed) {
        m_adTotalLoss[kTotalLossRelease] = m_dSpecifiedReleaseLoss / 100.0 * fpj;
        m_adTotalLoss[kTotalLossFinal] = m_dSpecifiedFinalLoss / 100.0 * fpj;
    } else {
        LossRun run(*this, fpj, Aps);
        std::optional<LossRun::Totals> totals;
        switch (m_nLossMethod) {
            case kLossStandardSpecs:
            case kLossLrfd3rd:
                totals = run.Refined();
                break;
            case kLossLrfd6thDetailed:
                totals = run.Detailed();
                break;
            case kLossLrfd6thApproximate:
                totals = run.Approximate();
                break;
            default:
                break;
        }
        if (totals) {
            m_adTotalLoss[kTotalLossRelease] = totals->release;
            m_adTotalLoss[kTotalLossFinal] = totals->final;
        }
    }

    // Every road: the two losses in percent of the jacking stress.
    if (fpj != 0.0) {
        m_adTotalLoss[kTotalLossReleasePercent] = m_adTotalLoss[kTotalLossRelease] / fpj * 100.0;
        m_adTotalLoss[kTotalLossFinalPercent] = m_adTotalLoss[kTotalLossFinal] / fpj * 100.0;
    }
}

}  // namespace kordel
