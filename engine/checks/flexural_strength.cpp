#include "engine/checks/flexural_strength.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/bar_development.h"
#include "engine/core/aashto_coefficients.h"
#include "engine/core/strand_development.h"
#include "platform/round_off.h"

namespace kordel {

double FlexureMrMcrRatio(double Mr, double Mcr) {
    return Mcr != 0 ? std::fabs(Mr / Mcr) : kFlexureRatioNoMcr;
}

double FlexureMrMuRatio(double Mr, double Mu, int sign) {
    if (!IsFlexureDemand(Mu, sign)) return 0.0;
    const double ratio = std::fabs(Mr / Mu);
    return ratio > kFlexureRatioLimit ? kFlexureRatioCap : ratio;
}

bool IsFlexureDemand(double Mu, int sign) {
    return sign == kFlexureNegative ? IsHogging(Mu) : IsSagging(Mu);
}

bool FlexureFallsShort(int sign, double ratio, double Mu, double Mr, double Mcr,
                       CodeEdition designCode) {
    if (!IsFlexureDemand(Mu, sign)) return false;
    if (ratio < 1.0) return true;
    const bool negative = sign == kFlexureNegative;
    const double demand = negative ? -Mu : Mu;                // k-ft, in the sign's direction
    const double cracking = negative ? std::fabs(Mcr) : Mcr;  // k-ft
    const double resistance = negative ? std::fabs(Mr) : Mr;  // k-ft
    return !MeetsMinimumReinforcement(designCode, resistance, demand, cracking);
}

bool FlexureRowMarked(const CKordelDoc& d, int s, int sign) {
    // The row's factored moment, as the flexure tables print it.
    const double mu = sign == kFlexureNegative ? d.m_aFactoredMomentEnvelope[s][kStrengthINegative]
                                               : d.m_aMuFlexure[s][kStrengthIPositive];  // k-ft
    return FlexureCheckFails(d, s, sign, mu);
}

bool FlexureRowJudged(const CKordelDoc& d, int s, int sign) {
    if (sign == kFlexureNegative && !IsHogging(d.m_aFactoredMomentEnvelope[s][kStrengthINegative]))
        return false;
    return d.m_bStrainCompatibility == 0 || d.m_aStrainCompat[s].m_anConverged[sign] == 1;
}

FlexureTableJudgement JudgeFlexureTable(const CKordelDoc& d, int sign) {
    FlexureTableJudgement j;
    double smallest = 0;
    for (const int s : kFlexureTableStations) {
        if (!FlexureRowJudged(d, s, sign)) continue;
        ++j.rows;
        if (!FlexureRowMarked(d, s, sign)) continue;
        ++j.marked;
        const double ratio = FlexureRowHasDemand(d, s, sign)
                                 ? d.m_aFlexureMrMuRatio[s][sign]
                                 : std::numeric_limits<double>::infinity();
        if (j.worst < 0 || ratio < smallest) {
            j.worst = s;
            smallest = ratio;
        }
    }
    return j;
}

FlexurePhiRule FlexurePhiRuleOf(const CKordelDoc& d, int sign) {
    FlexurePhiRule rule;
    rule.designCode = d.DesignCode();
    rule.phiDefault = FactorsInUse(d).phiFlexure;
    rule.cdtCompression = d.m_dCdtCompressionLimit;
    rule.cdtTension = d.m_dCdtTensionLimit;
    rule.strandsAsReinforced = sign == kFlexureNegative;
    return rule;
}

void DeckBarsAlong(std::span<const DeckBarRow> rows, const double (&stationX)[kStationCount],
                   double offset, double (&area)[kStationCount],
                   double (&centroid)[kStationCount]) {
    for (int i = 0; i < kStationCount; ++i) {
        area[i] = centroid[i] = 0;
        double moment = 0;  // in3
        const double x = stationX[i] + offset;
        for (const DeckBarRow& row : rows) {
            const double As = row.Developed(x);  // in2
            area[i] += As;
            moment += As * row.heightInDeck;
        }
        if (area[i] != 0) centroid[i] = moment / area[i];
    }
}

void CKordelDoc::GetDeckBarsAtStations(int rowCount, const double (*rows)[kRebarRowValueCount],
                                       double (&area)[kStationCount],
                                       double (&centroid)[kStationCount]) const {
    // Each row as far as it reaches (past a girder end over a pier the deck runs on) and as far
    // as it is developed from an end it stops at.
    rowCount = std::clamp(rowCount, 0, kMaxLongitRebarRows);
    DeckBarRow along[kMaxLongitRebarRows];
    for (int r = 0; r < rowCount; ++r) along[r] = DeckBarRowOf(*this, rows[r]);
    DeckBarsAlong(std::span<const DeckBarRow>(along, static_cast<std::size_t>(rowCount)),
                  m_adStationX, m_dEndDistance, area, centroid);
}

namespace {

// What every station of the flexural strength stage shares.
struct FlexureStage {
    CodeEdition designCode = CodeEdition::OfEdition(Edition::Lrfd6th);
    bool composite = false;
    // The compression face of a composite girder is the top of the deck; that of a girder whose
    // deck does not act with it is the girder's own top.
    double h = 0;                               // depth of the section, in
    double tDeck = 0;                           // structural deck (without the wearing surface), in
    double frGirder = 0;                        // rupture stress of the girder, ksi, positive
    double frDeck = 0;                          // rupture stress of the deck, ksi, positive
    double gamma1 = 0, gamma2 = 0, gamma3 = 0;  // cracking-moment factors
    double Sbc50 = 0;             // composite section modulus at the girder bottom, mid-span, in3
    FlexurePhiRule rule;          // phi of the design's edition, limits and phi_f
    FlexurePhiRule negativeRule;  // the same for negative moment
};

FlexureStage FlexureStageOf(const CKordelDoc& d) {
    FlexureStage st;
    st.designCode = d.DesignCode();
    st.composite = HasCompositeDeck(d);
    st.h = st.composite ? d.m_dCompositeHeight : d.m_dSectionHeight;
    st.tDeck = DeckOf(d).Structural();
    st.gamma1 = static_cast<double>(d.m_fMcrGamma1);
    st.gamma2 = static_cast<double>(d.m_fMcrGamma2);
    st.gamma3 = static_cast<double>(d.m_fMcrGamma3);
    const double* S50 = d.m_adSectionModulusAtStation[kStationMidspan];
    st.Sbc50 = S50[SectionModulusSlot(kSectionCaseOverlay, kFibreGirderBottom)];
    st.rule = FlexurePhiRuleOf(d, kFlexurePositive);
    st.negativeRule = FlexurePhiRuleOf(d, kFlexureNegative);
    return st;
}

// Rupture stresses of the girder and the deck concrete; the document stores them as tension
// (negative).
void SetRuptureStresses(CKordelDoc& d, FlexureStage& st) {
    const RuptureFactors user = UserRuptureFactors(d);
    st.frGirder = ModulusOfRupture(RuptureCoefficient(st.designCode, d.m_nBeamConcreteType, user),
                                   d.m_dLambdaGirder, d.m_dBeamFc);
    st.frDeck = ModulusOfRupture(RuptureCoefficient(st.designCode, d.m_nDeckConcreteType, user),
                                 d.m_dLambdaDeck, DeckOf(d).fc);
    d.m_dRuptureStressGirder = -st.frGirder;
    d.m_dRuptureStressDeck = -st.frDeck;
}

// Compression zone of station `i` and `sign`: the bottom flange where `bottom`, else the top
// flange of a bare girder, the deck of a composite one. The negative-moment deck takes the deck
// alone; the positive-moment deck takes the top flange with it where the deck is exactly as wide
// as the flange (an adjacent member whose top is the riding slab).
void SetCompressionZone(CKordelDoc& d, const FlexureStage& st, int i, int sign, bool bottom,
                        bool addTopFlange) {
    double fc = d.m_dBeamFc, beta1 = d.m_dBeta1Girder, hf = 0, b = 0;
    if (bottom) {
        hf = d.m_dBottomFlangeThickness;
        b = d.m_dBottomFlangeWidth;
    } else if (!st.composite) {
        hf = d.m_dTopFlangeThickness;
        b = d.m_dTopFlangeWidth;
    } else {
        const DeckInUse deck = DeckOf(d);
        fc = deck.fc;
        beta1 = d.m_dBeta1Deck;
        hf = st.tDeck;
        if (addTopFlange && deck.deckWidth == d.m_dTopFlangeWidth) hf += d.m_dTopFlangeThickness;
        b = d.m_dEffFlangeWidth2;
    }
    d.m_aFlexureFc[i][sign] = fc;
    d.m_aFlexureAlpha1[i][sign] = StressBlockAlpha1(fc, st.designCode);
    d.m_aFlexureBeta1[i][sign] = beta1;
    d.m_aFlexureHf[i][sign] = hf;
    d.m_aFlexureB[i][sign] = b;
}

void SetCompressionZones(CKordelDoc& d, const FlexureStage& st) {
    for (int i = 0; i < kStationCount; ++i) {
        // Positive moment: the bottom face where the factored moment is hogging, but over a
        // simple support (SectionSide). Negative moment: the bottom face wherever
        // NegativeMomentAt forms its strength.
        const double Mneg = d.m_aFactoredMomentEnvelope[i][kStrengthINegative];  // k-ft
        SetCompressionZone(d, st, i, kFlexurePositive,
                           PositiveSectionSide(d, i) == kFlexureNegative, true);
        SetCompressionZone(d, st, i, kFlexureNegative, IsHogging(Mneg), false);
    }
}

}  // namespace

int PositiveSectionSide(const CKordelDoc& d, int i) {
    return SectionSide(d.m_aMuFlexure[i][kStrengthIPositive], d.StationOverEndBearing(i));
}

bool ChecksNegativeMoment(const CKordelDoc& d) {
    return d.m_bContinuous != 0 || (HasCompositeDeck(d) && d.m_nDeckRebarRowCount > 0);
}

bool FlexureRowHasDemand(const CKordelDoc& d, int s, int sign) {
    const double Mu = sign == kFlexureNegative ? d.m_aFactoredMomentEnvelope[s][kStrengthINegative]
                                               : d.m_aMuFlexure[s][kStrengthIPositive];  // k-ft
    return IsFlexureDemand(Mu, sign);
}

bool FlexureSteelBeyondLimit(const CKordelDoc& d, int s, int sign) {
    const bool negative = sign == kFlexureNegative;  // reinforced concrete (FlexurePhiRuleOf)
    return SteelBeyondLimit(
        d.DesignCode(), negative,
        negative ? d.m_adDeckBarBalancedShare[s] : d.m_aFlexureDepthRatio[s][sign]);
}

bool FlexureCheckFails(const CKordelDoc& d, int s, int sign, double Mu) {
    const double Mr = d.m_aFlexureMr[s][sign];  // k-ft
    return FlexureFallsShort(sign, FlexureMrMuRatio(Mr, Mu, sign), Mu, Mr, d.m_aFlexureMcr[s][sign],
                             d.DesignCode()) ||
           FlexureSteelBeyondLimit(d, s, sign);
}

namespace {

// Section of station `i` and `sign` with the steel still to be set.
FlexureSection SectionOf(const CKordelDoc& d, const FlexureStage& st, int i, int sign) {
    FlexureSection s;
    s.fpu = d.m_dStrandFpu;
    s.k = d.m_dFpsFactorK;
    s.fy = d.m_dLongitudinalFy;
    s.Es = d.m_dRebarEs;
    s.fc = d.m_aFlexureFc[i][sign];
    s.alpha1 = d.m_aFlexureAlpha1[i][sign];
    s.beta1 = d.m_aFlexureBeta1[i][sign];
    s.b = d.m_aFlexureB[i][sign];
    s.hf = d.m_aFlexureHf[i][sign];
    s.bw = d.m_adWebWidthAtStation[i];
    s.h = st.h;
    return s;
}

// Developed strands: development lengths with fps = fpu first, then with the mid-span fps.
void DevelopStrands(CKordelDoc& d, const FlexureStage& st) {
    const double fpe = d.m_adStrandStressFinal[kFinalStrandStress];
    const double db = d.m_dStrandDiameter;
    d.DevelopStrandsAt(d.m_dStrandFpu, st.h, d.m_adDevelopedStrandArea, d.m_adDevelopedStrandCg);
    FlexureSection mid = SectionOf(d, st, kStationMidspan, kFlexurePositive);
    mid.Aps = d.m_adDevelopedStrandArea[kStationMidspan];
    mid.dp = st.h - d.m_adDevelopedStrandCg[kStationMidspan];
    const double fps = DevelopmentStrandStress(mid);
    d.m_dDevelopmentStrandStress = fps;
    d.m_adDevelopmentLengths[kDevelopmentBonded] =
        StrandDevelopmentLength(d.m_dDevLengthFactor, fps, fpe, db);
    d.m_adDevelopmentLengths[kDevelopmentDebonded] =
        StrandDevelopmentLength(kDebondedStrandDevelopmentFactor, fps, fpe, db);
    d.DevelopStrandsAt(fps, st.h, d.m_adDevelopedStrandArea, d.m_adDevelopedStrandCg);
}

// Cracking moment for positive moment at station `i`, k-ft.
double PositiveCrackingMomentAt(const CKordelDoc& d, const FlexureStage& st, int i) {
    const LoadEffectRecord& M = d.m_aMoment[i];
    if (!CrackingMomentFactored(st.designCode)) {
        // The girder bottom under the final prestress and every dead load, each load on the
        // section that carries it; the mid-span composite modulus takes the rest.
        CrackingFibre bottom;
        bottom.M = M.Sum(kCaseGirder, kCaseOtherComposite);
        bottom.fLoads =
            d.m_aLoadCaseStress[i].Sum(kStressGirder, kStressOtherComposite, kFibreGirderBottom);
        bottom.fpe = d.m_aServiceStress[i][kServicePermanent][kServiceBottom] - bottom.fLoads;
        bottom.fr = st.frGirder;
        bottom.S = st.Sbc50;
        return CrackingMomentAtFibre(st.designCode, bottom, st.gamma1, st.gamma2, st.gamma3);
    }
    const double* Si = d.m_adSectionModulusAtStation[i];
    const double Mdnc =
        M[kCaseGirder] + M[kCaseDeck] + M[kCaseDiaphragms] + M[kCaseOtherNonComposite];  // k-ft
    // fcpe is the bottom-fibre stress of all the effective prestress: the tendons of a
    // post-tensioned girder precompress the tension face as the strands do (their stress is 0
    // without tendons). Counting the strands alone understates Mcr and with it the
    // minimum-reinforcement demand.
    const double fcpe = d.m_aPrestressStress[i][kPrestressFinalBottom] +
                        d.m_aPtStress[i][kPtStressFinalBottom];  // ksi
    return CrackingMomentNew(fcpe, st.frGirder,
                             Si[SectionModulusSlot(kSectionCaseOverlay, kFibreGirderBottom)],
                             Si[SectionModulusSlot(kSectionCaseGirder, kFibreGirderBottom)], Mdnc,
                             st.gamma1, st.gamma2, st.gamma3);
}

// Positive moment at station `i`: strands and the lower bars; the upper bars against the bottom
// flange where the governing moment is hogging, but over a simple support (SectionSide). phi by
// the steel in tension (TensionSteelResistanceFactor): the upper bars alone are reinforced
// concrete, and bars below the strands are the extreme tension steel.
void PositiveMomentAt(CKordelDoc& d, const FlexureStage& st, int i) {
    const double yps = d.m_adDevelopedStrandCg[i];  // in above the girder bottom
    const double h = st.h;
    FlexureSection s = SectionOf(d, st, i, kFlexurePositive);
    if (PositiveSectionSide(d, i) == kFlexureNegative) {
        s.Aps = 0;
        s.dp = yps;
        s.As = d.m_aGirderBarArea[i][kBarsAtOrAbove];
        s.ds = d.m_aGirderBarCentroid[i][kBarsAtOrAbove];
    } else {
        s.Aps = d.m_adDevelopedStrandArea[i];
        s.dp = h - yps;
        s.As = d.m_aGirderBarArea[i][kBarsAtOrBelow];
        s.ds = h - d.m_aGirderBarCentroid[i][kBarsAtOrBelow];
    }
    const FlexureSectionStrength p = PositiveMomentStrength(s, st.rule);
    const int P = kFlexurePositive;
    d.m_aFlexureAps[i][P] = s.Aps;
    d.m_aFlexureDp[i][P] = s.dp;
    d.m_aFlexureAs[i][P] = s.As;
    d.m_aFlexureDs[i][P] = s.ds;
    d.m_aFlexureC[i][P] = p.c;
    d.m_aFlexureA[i][P] = p.a;
    d.m_aFlexureFps[i][P] = p.fps;
    d.m_aFlexureFs[i][P] = p.fs;
    d.m_aFlexurePhi[i][P] = p.phi;
    d.m_aFlexureMn[i][P] = p.phiMn;
    d.m_aFlexureMrCmp[i][P] = p.MrCmp;
    d.m_aFlexureMr[i][P] = p.Mr;
    d.m_aFlexureDe[i][P] = p.de;
    d.m_aFlexureDepthRatio[i][P] = p.cde;
    d.m_aFlexureMcr[i][P] = PositiveCrackingMomentAt(d, st, i);
    d.m_aFlexureMrMcrRatio[i][P] = FlexureMrMcrRatio(p.Mr, d.m_aFlexureMcr[i][P]);
    d.m_aFlexureMrMuRatio[i][P] = FlexureMrMuRatio(p.Mr, d.m_aMuFlexure[i][kStrengthIPositive], P);
}

// Negative moment at station `i` of a continuous girder: the deck bars in tension, a section of
// reinforced concrete (phi by the steel in tension, TensionSteelResistanceFactor).
void NegativeMomentAt(CKordelDoc& d, const FlexureStage& st, int i) {
    const double Mneg = d.m_aFactoredMomentEnvelope[i][kStrengthINegative];  // k-ft
    const int N = kFlexureNegative;
    d.m_aFlexureAps[i][N] = 0;
    d.m_aFlexureDp[i][N] = d.m_adDevelopedStrandCg[i];
    d.m_aFlexureFps[i][N] = 0;
    d.m_aFlexureAs[i][N] = d.m_adDeckBarArea[i];
    if (IsHogging(Mneg)) {
        d.m_adDeckBarDepth[i] = d.m_dCompositeHeight - (st.tDeck - d.m_adDeckBarCentroid[i]);
        FlexureSection n = SectionOf(d, st, i, N);
        n.As = d.m_adDeckBarArea[i];
        n.ds = d.m_adDeckBarDepth[i];
        n.h = d.m_dCompositeHeight;
        const FlexureSectionStrength r = NegativeMomentStrength(n, st.negativeRule);
        d.m_aFlexureDs[i][N] = n.ds;
        d.m_aFlexureC[i][N] = r.c;
        d.m_aFlexureA[i][N] = r.a;
        d.m_aFlexureFs[i][N] = r.fs;
        d.m_aFlexurePhi[i][N] = r.phi;
        d.m_aFlexureMn[i][N] = r.phiMn;
        d.m_aFlexureMr[i][N] = r.Mr;
        d.m_aFlexureDe[i][N] = r.de;
        d.m_aFlexureDepthRatio[i][N] = r.cde;
        d.m_adDeckBarBalancedShare[i] = BalancedSteelShare(n);
    }
    // The negative moment at which the deck top reaches its rupture stress: the moment of the
    // loads already on the composite section (the overlay and the composite dead loads), plus
    // the moment that takes the deck-top stress they leave, each on the section that carries
    // it, to fr on the station's composite section; each load counted once. Hogging is the
    // direction checked. The girder's own loads act before the deck does and leave it
    // unstressed; the prestress the deck holds is what the losses after it hardened leave there.
    const LoadEffectRecord& M = d.m_aMoment[i];
    const double fDeckLoads = d.m_aLoadCaseStress[i].Sum(kStressOverlay, kStressOtherComposite,
                                                         kFibreDeckTop);  // ksi
    CrackingFibre deckTop;
    deckTop.M = -(M[kCaseOverlay] + M.Sum(kCaseBarriers, kCaseOtherComposite));
    deckTop.fLoads = fDeckLoads;
    deckTop.fpe = d.m_aServiceStress[i][kServicePermanent][kServiceDeckTop] - fDeckLoads;
    deckTop.fr = st.frDeck;
    deckTop.S =
        d.m_adSectionModulusAtStation[i][SectionModulusSlot(kSectionCaseOverlay, kFibreDeckTop)];
    d.m_aFlexureMcr[i][N] =
        CrackingMomentAtFibre(st.designCode, deckTop, st.gamma1, st.gamma2, st.gamma3);
    d.m_aFlexureMrMcrRatio[i][N] = FlexureMrMcrRatio(d.m_aFlexureMr[i][N], d.m_aFlexureMcr[i][N]);
    d.m_aFlexureMrMuRatio[i][N] = FlexureMrMuRatio(d.m_aFlexureMr[i][N], Mneg, N);
}

// Smallest Mr / Mu of a positive factored moment up to the right bearing, and its station.
void SetMinimumFlexureRatio(CKordelDoc& d) {
    double minRatio = kMinFlexureRatioNone;
    int minStation = -1;
    for (int i = 0; i <= kStationRightBearing; ++i) {
        const double ratio = d.m_aFlexureMrMuRatio[i][kFlexurePositive];
        if (IsFlexureDemand(d.m_aMuFlexure[i][kStrengthIPositive], kFlexurePositive) &&
            ratio < minRatio) {
            minRatio = ratio;
            minStation = i;
        }
    }
    d.m_adMinFlexureRatio[kMinRatioValue] = minRatio;
    SetMinFlexureRatioStation(d.m_adMinFlexureRatio, minStation);
}

}  // namespace

void CKordelDoc::ComputeFlexuralStrength() {
    // Every run recomputes all of it.
    static_cast<FlexureResults&>(*this) = FlexureResults{};
    FlexureStage st = FlexureStageOf(*this);

    for (int i = 0; i < kStationCount; ++i) {
        for (int j = 0; j < kFlexureSignCount; ++j) m_aFlexurePhi[i][j] = st.rule.phiDefault;
    }
    m_dBeta1Girder = StressBlockBeta1(m_dBeamFc);
    m_dBeta1Deck = StressBlockBeta1(DeckOf(*this).fc);
    m_dFpsFactorK = FpsFactorK(m_nStrandKind);
    SetCompressionZones(*this, st);
    DevelopStrands(*this, st);

    // Mild steel at each station, as much of each row as is developed there.
    GetGirderBarsBySide(m_aGirderBarArea, m_aGirderBarCentroid, st.h / 2, m_dBeamFc);
    GetDeckBarsAtStations(DeckBarRowsInUse(*this), m_adDeckRebarRows, m_adDeckBarArea,
                          m_adDeckBarCentroid);

    SetRuptureStresses(*this, st);
    for (int i = 0; i < kStationCount; ++i) {
        PositiveMomentAt(*this, st, i);
        NegativeMomentAt(*this, st, i);
    }
    SetMinimumFlexureRatio(*this);
}

}  // namespace kordel
