#include "engine/checks/handling_strength.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/bar_development.h"
#include "engine/checks/flexural_strength.h"
#include "engine/core/aashto_coefficients.h"
#include "engine/core/handling_statics.h"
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

// The bare girder is a prestressed section; with no strand depth the bars set dt.
double ResistanceFactor(const HandlingSectionInput& in, double c) {
    FlexurePhiRule rule;
    rule.designCode = in.designCode;
    rule.phiDefault = in.phiFlexure;
    rule.cdtCompression = in.CL;
    rule.cdtTension = in.TL;
    return FlexureResistanceFactor(rule, c, in.dp > 0 ? in.dp : in.ds);
}

}  // namespace

HandlingSectionStrength ComputeHandlingSectionStrength(const HandlingSectionInput& in) {
    // The section of the girder in service, with no bound on the neutral-axis depth.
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

    HandlingSectionStrength r;
    const bool flanged = StressBlockWithBars(s, in.Aps * in.fpu, StrandDepthTerm(s), r);
    r.fps = StrandStressAtNominal(in.dp, in.fpu, in.k, r.c);
    r.phi = ResistanceFactor(in, r.c);
    FlexureMoments(s, flanged, in.phiFlexure, r);
    // The maximum-reinforcement moment is that of a prestressed section, taken at the strands'
    // depth: a section of bars alone (the top bars of a hogging station without top strands) has
    // none, and its Mr is phi Mn, as over a pier.
    r.Mr = in.Aps > 0 ? std::min(r.MrCmp, r.phiMn) : r.phiMn;
    return r;
}

// The same ratios as the girder in service, with their sentinels.
static_assert(kHandlingRatioNoMcr == kFlexureRatioNoMcr && kHandlingRatioCap == kFlexureRatioCap &&
              kHandlingRatioLimit == kFlexureRatioLimit);

double HandlingMrMcrRatio(double Mr, double Mcr) {
    return FlexureMrMcrRatio(Mr, Mcr);
}

double HandlingPhiMnMuRatio(double phiMn, double Mu) {
    return FlexureMrMuRatio(phiMn, Mu, MomentSide(Mu));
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

void GirderBarsBySide(const double (*rows)[kRebarRowValueCount], int rowCount,
                      const double (&barTable)[kBarTableSlots][kBarTableValueCount],
                      const double (&stationX)[kStationCount], double offset, double level,
                      double (&area)[kStationCount][kGirderBarSideCount],
                      double (&centroid)[kStationCount][kGirderBarSideCount],
                      std::span<const double> developmentLengths) {
    rowCount = std::clamp(rowCount, 0, kMaxLongitRebarRows);
    const bool developed = !developmentLengths.empty();
    for (int i = 0; i < kStationCount; ++i) {
        double moment[kGirderBarSideCount] = {};
        for (int side = 0; side < kGirderBarSideCount; ++side)
            area[i][side] = centroid[i][side] = 0;
        const double x = stationX[i] + offset;
        for (int row = 0; row < rowCount; ++row) {
            const double* r = rows[row];
            if (!(r[kRebarRowStart] < x && x < r[kRebarRowEnd])) continue;
            const double size = r[kRebarRowBarSize];
            if (!(size >= 0 && size < kBarTableSlots)) continue;
            double As = r[kRebarRowBars] * barTable[static_cast<int>(size)][kBarArea];  // in2
            if (developed && row < static_cast<int>(developmentLengths.size())) {
                const double ld = developmentLengths[static_cast<std::size_t>(row)];  // ft
                As *= std::min(DevelopedFraction(x - r[kRebarRowStart], ld),
                               DevelopedFraction(r[kRebarRowEnd] - x, ld));
            }
            const double y = r[kRebarRowElevation];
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

void CKordelDoc::GetGirderBarsBySide(int rowCount, const double (*rows)[kRebarRowValueCount],
                                     double (&area)[kStationCount][kGirderBarSideCount],
                                     double (&centroid)[kStationCount][kGirderBarSideCount],
                                     double level) const {
    GirderBarsBySide(rows, rowCount, m_adBarTable, m_adStationX, m_dEndDistance, level, area,
                     centroid);
}

void CKordelDoc::ComputeHandlingStrength(HandlingStrengthArrays& R, double a, double l,
                                         int groupDown, int groupUp, double fc, double fr,
                                         const double (&A)[kStationCount],
                                         const double (&Sb)[kStationCount],
                                         const double (&St)[kStationCount]) {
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
    GetGirderBarsBySide(m_nGirderRebarRowCount, m_adGirderRebarRows, m_aHandlingBarArea,
                        m_aHandlingBarCentroid, h / 2);
    // The top bars as a hogging moment takes them: the part of each row developed at the
    // station, from its nearer end, in the concrete of the stage.
    double barLd[kMaxLongitRebarRows] = {};  // ft, tension development length of each row
    const int barRows = std::clamp(m_nGirderRebarRowCount, 0, kMaxLongitRebarRows);
    for (int row = 0; row < barRows; ++row) {
        const double* r = m_adGirderRebarRows[row];
        barLd[row] = BarDevelopmentLength(DesignBar(*this, r[kRebarRowElevation],
                                                    static_cast<int>(r[kRebarRowBarSize]),
                                                    kBarStraight, m_dLongitudinalFy, fc,
                                                    m_nBeamConcreteType, m_dLambdaGirder))
                         .tension;
    }
    double topBarArea[kStationCount][kGirderBarSideCount];      // in2
    double topBarCentroid[kStationCount][kGirderBarSideCount];  // in above the girder bottom
    GirderBarsBySide(m_adGirderRebarRows, barRows, m_adBarTable, m_adStationX, m_dEndDistance,
                     h / 2, topBarArea, topBarCentroid, std::span(barLd, barRows));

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
                in.As = topBarArea[i][kBarsAtOrAbove];
                in.ds = topBarCentroid[i][kBarsAtOrAbove];
            }
            const HandlingSectionStrength r = ComputeHandlingSectionStrength(in);

            R.m_adMoment[i][j] = M;
            R.m_adMu[i][j] = Mu;
            R.m_adAps[i][j] = in.Aps;
            R.m_adDp[i][j] = in.dp;
            R.m_adAs[i][j] = in.As;
            R.m_adDs[i][j] = in.ds;
            R.m_adC[i][j] = r.c;
            R.m_adA[i][j] = r.a;
            R.m_adFps[i][j] = r.fps;
            R.m_adPhi[i][j] = r.phi;
            R.m_adPhiMn[i][j] = r.phiMn;
            R.m_adMrCmp[i][j] = r.MrCmp;
            R.m_adMr[i][j] = r.Mr;
            R.m_adDepthRatio[i][j] = r.cde;
            // The fibre the moment pulls cracks. Sagging: the bottom fibre under the prestress
            // and the moment, with the mid-span modulus. Hogging: the top fibre, with its own
            // modulus and the stress the prestress leaves there; a magnitude, in the moment's
            // direction.
            const double gamma1 = static_cast<double>(m_fMcrGamma1);
            const double gamma2 = static_cast<double>(m_fMcrGamma2);
            const double gamma3 = static_cast<double>(m_fMcrGamma3);
            if (s == kHandlingPositive) {
                const double fb =
                    R.m_adStressBottom[i][HandlingStressSlot(j, kHandlingStressTotal)];
                R.m_adMcr[i][j] =
                    CrackingMomentAtFibre(in.designCode, M, fb, fr, Sb50, gamma1, gamma2, gamma3);
            } else {
                const double* top = R.m_adStressTop[i];
                const double fpt = top[HandlingStressSlot(j, kHandlingStressPretension)] +
                                   top[HandlingStressSlot(j, kHandlingStressPostTension)];  // ksi
                R.m_adMcr[i][j] = CrackingMomentAtFibre(in.designCode, 0.0, fpt, fr, St[i], gamma1,
                                                        gamma2, gamma3);
            }
            R.m_adMrMcrRatio[i][j] = HandlingMrMcrRatio(r.Mr, R.m_adMcr[i][j]);
            R.m_adPhiMnMuRatio[i][j] = HandlingPhiMnMuRatio(r.phiMn, Mu);
        }
    }
}

}  // namespace kordel
