// The girder summary: one page of the girder's main data and its code checks (service stresses
// at the transfer points and mid-span against their allowables, live-load deflection, debonding
// limits, flexural strength ratios with the count of every marked row of the flexure tables, the
// interface shear against its limit, the vertical shear and the longitudinal reinforcement, and
// the stripping, lifting and shipping where they are checked). Its verdicts and counts are those
// of the judges the long form marks by. Always in US customary units.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/flexural_strength.h"
#include "engine/checks/service_checks.h"
#include "engine/checks/vertical_shear.h"
#include "engine/core/aashto_stress_limits.h"
#include "engine/core/moment_sign.h"
#include "platform/text_format.h"
#include "report/text_report.h"

namespace kordel {

namespace {

constexpr int kLeftTransfer = 102;
constexpr int kMidSpan = 50;
constexpr int kRightTransfer = 107;
/// A cell with no number: FormatCells prints "--" in its width.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

const char* SectionTypeWord(int sectionType) {
    switch (sectionType) {
        case kSectionBoxBeam:
            return "Box Beam";
        case kSectionUBeam:
            return "U-Beam";
        case kSectionSlab:
            return "Slab";
        case kSectionChannel:
            return "Channel";
        case kSectionDeckedBulbTee:
            return "Decked Bulb-Tee";
        default:
            return "I-Girder";
    }
}

// Where the debonding limits of `summary` come from, in the 15 characters of "(LRFD 5.11.4.3)":
// the 25 % of the pattern and 40 % of a row are those of LRFD Art. 5.11.4.3, held under either
// design code (the Standard Specifications set no limit of their own: Art. 9.28.3 only doubles the
// development length of a debonded strand); 33 % and 50 % are Caltrans's own.
// AASHTO LRFD 6th ed. Art. 5.11.4.3; AASHTO Standard Specifications 17th ed. Art. 9.28.3
const char* DebondLimitSource(const double (&summary)[kDebondSummaryCount]) {
    const auto are = [&summary](const double(&limits)[2]) {
        return summary[kDebondLimitPattern] == limits[0] && summary[kDebondLimitRow] == limits[1];
    };
    if (are(kLrfdDebondLimits)) return "(LRFD 5.11.4.3)";
    if (are(kCaltransDebondLimits)) return "(Caltrans)     ";
    return "(Agency)       ";
}

// A percentage of `part` in `whole`, 0 for a design without strands or tendons.
double Percent(double part, double whole) {
    return whole != 0 ? part * 100.0 / whole : 0.0;
}

// A ratio for printing: a value that is not a finite number prints as 0.
double Printable(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// The three stress columns of a row of the service stress tables at release or final: the value
// at each summary station followed by the long form's mark there (blank without Show Asterisks,
// and for a value the long form does not mark: a deck's, or one of a release table the stripping
// tables take the place of). `withSteel`: the row of the top fibre at release against the
// tension limit with bonded reinforcement, which that steel's reminder does not mark.
std::string StressRow(const char* lead, const std::string& allow, const CKordelDoc& d,
                      const ServiceStressJudgement& marks, int row, bool withSteel = false) {
    const StressRowJudgement& r = marks.row[row];
    std::string line = lead + allow + " ";
    for (const int station : {kLeftTransfer, kMidSpan, kRightTransfer}) {
        const JudgedStress* j = marks.At(row, station);
        const double v = j ? j->stress : d.m_aServiceStress[station][r.combination][r.fibre];
        char mark = j && r.inLongForm && d.m_bShowAsterisks == 1 ? j->mark : ' ';
        if (withSteel && j && j->bondedSteel) mark = ' ';
        AppendFormatCells(line, "  %7.3f%c", Printable(v), mark);
    }
    return line;
}

// A deck's row of the final stresses, which the long form prints unmarked: stress of
// combination g at the top of the deck at each summary station.
std::string DeckRow(const std::string& allow, const CKordelDoc& d, int g) {
    std::string line = "   Deck   " + allow + " ";
    for (const int station : {kLeftTransfer, kMidSpan, kRightTransfer}) {
        AppendFormatCells(line, "  %7.3f ",
                          Printable(d.m_aServiceStress[station][g][kServiceDeckTop]));
    }
    return line;
}

/// The release tensions a line counts as needing the bonded reinforcement (Astt), "%2d tensions
/// need Astt", in the singular for one and in the same width, so that the verdict after keeps its
/// column.
std::string AsttTensions(int count) {
    return FormatCells(count == 1 ? "%2d tension  needs Astt" : "%2d tensions need Astt", count);
}

/// The verdict of a summary line: blank without Show Asterisks, else "NG" where `failing`.
const char* Verdict(const CKordelDoc& d, bool failing) {
    if (d.m_bShowAsterisks != 1) return "  ";
    return failing ? "NG" : "OK";
}

/// The vertical shear of both shear tables, as the long form marks them: the stirrups provided
/// (Av_prv against Av), the section's limit (the factored shear against phi Vn,max) and, under
/// the LRFD methods, the longitudinal reinforcement (Fl_prov against the tension it must carry
/// with the stirrups provided). Each line gives the pair of its governing station, the count of
/// the stations its row marks and its verdict.
void AddVerticalShearLines(const CKordelDoc& d, std::vector<std::string>& s) {
    if (d.m_nShearMethod != kShearLrfdSectional && d.m_nShearMethod != kShearLrfdSimplified &&
        d.m_nShearMethod != kShearStandardVciVcw)
        return;
    const bool lrfd = d.m_nShearMethod != kShearStandardVciVcw;
    // (The Standard Specifications' method by name: a sub-heading holds no number.)
    s.push_back(lrfd ? " Vertical Shear (LRFD 5.8.3):" : " Vertical Shear (Vci/Vcw):");
    const auto line = [&](const char* label, const char* pair, ShearTableCheck check) {
        const ShearTableJudgement c = JudgeShearTables(d, check);
        s.push_back(FormatCells("  %-33s: %s at%7.2f ft  %2d of %2d marked   %s", label,
                                FormatCellsOf(pair, {c.capacity, c.demand}).c_str(),
                                d.m_adStationX[c.governing], c.marked, c.stations,
                                Verdict(d, c.marked > 0)));
    };
    line("Stirrups (Av_prv/Av)", "%7.3f/%7.3f in2/ft", ShearTableCheck::kStirrups);
    line(lrfd ? "Vn Limit (Vr_max/Vu)" : "Vn Limit (phiVn_max/Vu)", "%7.1f/%7.1f kip   ",
         ShearTableCheck::kMaximum);
    if (!ChecksLongitudinalReinforcement(d)) return;
    line("Longit Reinf (Fl_prov/FlReqVsPrv)", "%7.1f/%7.1f kip   ", ShearTableCheck::kLongitudinal);
}

/// The checks of the girder before it reaches the bridge that the long form prints (stripping
/// where its table holds the release, lifting and shipping where handling is checked): a line
/// each with the count of its stresses (of stripping, those failing and those that need Astt),
/// strength rows and factors of safety marked (HandlingStageMarks), its governing value (the f'ci
/// the controlling stripping case needs, the smallest Mr/Mu of the strength rows) and its verdict.
void AddHandlingLines(const CKordelDoc& d, std::vector<std::string>& s) {
    const bool stripping = StrippingTableHoldsRelease(d);
    const bool handling = d.m_bCheckHandling == 1;
    if (!stripping && !handling) return;
    // (Made in place: GCC 12 at -O3 warns falsely of -Warray-bounds on a literal pushed here.)
    s.emplace_back(" ");
    s.emplace_back("Handling Checks:");
    s.emplace_back("---------------");
    if (stripping) {
        const HandlingMarks m = HandlingStageMarks(d, HandlingStage::kStripping);
        static const char* const kCases[kStripCaseCount] = {"A", "B", "C", "D", "E"};
        const int k = d.m_nStripGoverningCase;
        // The marks as the service stress line names them: those failing, and apart the top
        // tensions that need the bonded reinforcement (Astt) the cases size there.
        s.push_back(FormatCells(
            " Stripping : Stresses %3d of %3d marked, %3d failing, %s   f'ci needed %6.3f ksi "
            "(Case %s)   %s",
            m.stressesMarked + m.bondedSteel, m.stressCells, m.stressesMarked,
            AsttTensions(m.bondedSteel).c_str(),
            k >= 0 && k < kStripCaseCount ? d.m_adStripCaseFci[k] : kNoNumber,
            k >= 0 && k < kStripCaseCount ? kCases[k] : "-", Verdict(d, m.Failing())));
    }
    if (!handling) return;
    for (const HandlingStage stage : {HandlingStage::kLifting, HandlingStage::kShipping}) {
        const HandlingMarks m = HandlingStageMarks(d, stage);
        s.push_back(FormatCells(
            " %-9s : Stresses %3d of %3d marked   Strength %d of %d marked   FS %d of %d "
            "marked   Mr/Mu min %5.2f   %s",
            stage == HandlingStage::kLifting ? "Lifting" : "Shipping", m.stressesMarked,
            m.stressCells, m.strengthMarked, m.strengthRows, m.factorsMarked, m.factors,
            m.smallestMrMu, Verdict(d, m.Failing())));
    }
}

std::string Allow2(double comp, double tens) {
    return FormatCells("%7.3f %7.3f", comp, tens);
}
std::string Allow1(double comp) {
    return FormatCells("%7.3f        ", comp);
}

}  // namespace

void CKordelDoc::BuildGirderSummary() {
    m_bGirderSummaryDue = 0;
    std::vector<std::string>& s = m_saGirderSummary;
    s.clear();
    const bool pt = TendonsInUse(*this) > 0;
    const bool composite = m_bCompositeDeck != 0;
    const bool continuous = m_bContinuous != 0;

    s.push_back(" ");
    s.push_back(
        FormatCells("Project: %-30s  Task   : %-30s", m_strProject.c_str(), m_strTask.c_str()));
    s.push_back(
        FormatCells("Job No.: %-30s  Client : %-30s", m_strJobNumber.c_str(), m_strClient.c_str()));
    s.push_back(" ");
    s.push_back("Girder Summary:");
    s.push_back("--------------");
    s.push_back(FormatCells("Section Type : %-8s    Section Name : %s",
                            SectionTypeWord(m_nSectionType), m_strSectionName.c_str()));
    s.push_back(
        FormatCells("Girder Length:%7.2f ft   Release Span :%7.2f ft   Design Span   :%7.2f ft",
                    m_dGirderLength, m_dReleaseSpan, m_dDesignSpan));
    s.push_back(FormatCells(
        "Span Number  :%2d           Girder Number:%2d           Structure Type: %s",
        m_nCurrentSpan, m_nCurrentGirder, continuous ? " Multi-Span Continuous" : "Simple Span"));
    const std::string deckFc = composite ? FormatCells("%6.3f ksi", m_dDeckFc) : " (none)";
    s.push_back(FormatCells("f'ci (rel)   :%6.3f ksi   f'c (final)  :%6.3f ksi   f'c (deck)    :%s",
                            m_dBeamFci, m_dBeamFc, deckFc.c_str()));
    const std::string deckEc = composite ? FormatCells("%6.0f ksi", m_dDeckEc) : " (none)";
    s.push_back(FormatCells("Eci (rel)    :%6.0f ksi   Ec (final)   :%6.0f ksi   Ec (deck)     :%s",
                            m_dBeamEci, m_dBeamEc, deckEc.c_str()));
    s.push_back(
        FormatCells("Eps          :%6.0f ksi   Es           :%6.0f ksi", m_dStrandEp, m_dRebarEs));

    const double pj = m_adStrandForceSummary[kSummaryJackingForce];
    const double pr = m_adStrandForceSummary[kSummaryReleaseForce];
    const double pf = m_adStrandStressFinal[kFinalStrandForce];
    s.push_back(FormatCells(
        "P/S Strand: %s   # Strand :%3d   Release Loss :%5.1f%%   Final Loss :%5.1f%%",
        m_strStrandName.c_str(), m_nStrandCount, Percent(pj - pr, pj), Percent(pj - pf, pj)));
    if (pt) {
        const double fpjt = m_adPtTotalLoss[kPtJackingStress];
        s.push_back(FormatCells(
            "P/T Strand: %s   # Strand :%3d   Release Loss :%5.1f%%   Final Loss :%5.1f%%",
            m_strPTStrandName.c_str(), m_nPtStrandCount,
            Percent(m_adPtTotalLoss[kPtLossStage], fpjt),
            Percent(m_adPtTotalLoss[kPtLossFinal], fpjt)));
    }
    s.push_back(" ");
    s.push_back(
        FormatCells("Totals: Beam Weight :%6.1f kip   Concrete Vol. :%5.1f cy   Strand :%7.1f ft",
                    m_adGirderTotals[kTotalGirderWeight], m_adGirderTotals[kTotalConcreteVolume],
                    m_adGirderTotals[kTotalStrandLength]));
    s.push_back(" ");

    // The verdict is the strand summary's judgement of every rule of debonding: the shares
    // against their limits, and the debonded strands outermost in their row or without a mirror,
    // counted on the line below.
    const double total = m_adDebondSummary[kDebondedPercent];
    const double totalLimit = m_adDebondSummary[kDebondLimitPattern];
    const double row = static_cast<double>(m_afDebondSummary[kRowDebondedPercent]);
    const double rowLimit = m_adDebondSummary[kDebondLimitRow];
    const char* debondStatus = Verdict(*this, m_nDebondRulesBroken != 0);
    s.push_back(FormatCells(
        "Debonding Limit Check %s: Total :%5.1f%% (Limit%5.1f%%)  Max "
        "Row:%5.1f%% (Limit%5.1f%%)   %s",
        DebondLimitSource(m_adDebondSummary), total, totalLimit, row, rowLimit, debondStatus));
    s.push_back(FormatCells("%39sExterior Strands Debonded:%3.0f   Asymmetric:%3.0f", "",
                            m_adDebondPlacement[kDebondedExterior],
                            m_adDebondPlacement[kDebondedUnsymmetric]));
    s.push_back(" ");

    // Service stresses. Combinations: 0 release, 1 final permanent, 2 half permanent + live,
    // 3 all loads, 4 half permanent + negative live, 5 all loads with negative live.
    s.push_back("Service Limit State Checks:");
    s.push_back("--------------------------");
    // Every station of the long form's stress tables, before the three the rows below restate:
    // the stresses they mark failing, and apart the top tensions at release they mark as needing
    // the bonded reinforcement (Astt) the table gives.
    const ServiceStressJudgement marks = JudgeServiceStresses(*this);
    const int failing = marks.Failing();
    s.push_back(FormatCells(" Stresses (all stations of the long form): %3d failing, %s   %s",
                            failing, AsttTensions(marks.BondedSteel()).c_str(),
                            Verdict(*this, failing > 0)));
    s.push_back(pt ? " Concrete Stresses at Post-Tensioning:" : " Concrete Stresses at Release:");
    s.push_back("                Allow");
    s.push_back("            Comp    Tens    Left Lt   Midspan   Right Lt");
    s.push_back(pt ? "  P/S + P/T + Beam" : "  P/S + Beam");
    const std::string releaseAllow = Allow2(m_dAllowReleaseCompression, m_dAllowReleaseTension);
    s.push_back(StressRow("   Top    ", releaseAllow, *this, marks, kRowReleaseTop));
    s.push_back(StressRow("   Top    ",
                          Allow2(m_dAllowReleaseCompression,
                                 m_adAllowableStress[kAllowReleaseTensionWithSteel]),
                          *this, marks, kRowReleaseTop, true) +
                "  (w/Steel)");
    s.push_back(StressRow("   Bot    ", releaseAllow, *this, marks, kRowReleaseBottom));
    s.push_back(" ");
    // (Appended rather than joined by operator+ on a literal: GCC 12 at -O2 warns falsely of
    // -Warray-bounds inside std::string for the latter.)
    std::string finalHead = " Concrete Stresses at Final:";
    s.push_back(finalHead.append(kFinalTensionNote));
    s.push_back("                Allow");
    s.push_back("            Comp    Tens    Left Lt   Midspan   Right Lt");
    s.push_back(pt ? "  P/S + P/T + Perm" : "  P/S + Perm");
    // The final tension limits hold at the girder bottom only: a top row shows its compression
    // allowable alone, as the rows of half the permanent stress do.
    auto finalAllow = [](int fibre, double comp, double tens) {
        return FinalTensionLimitApplies(fibre) ? Allow2(comp, tens) : Allow1(comp);
    };
    auto permanent = [&](int fibre) {
        return finalAllow(fibre, m_dAllowFinalCompressionPermanent, m_dAllowFinalTensionPermanent);
    };
    auto allLoads = [&](int fibre) {
        return finalAllow(fibre, m_dAllowFinalCompressionAllLoads, m_dAllowFinalTensionAllLoads);
    };
    const std::string halfAllow = Allow1(m_dAllowFinalCompressionHalfPermanentLL);
    const std::string deckAllow = Allow1(m_dAllowDeckCompression);
    s.push_back(StressRow("   Top    ", permanent(kServiceTop), *this, marks, kRowPermanentTop));
    s.push_back(
        StressRow("   Bot    ", permanent(kServiceBottom), *this, marks, kRowPermanentBottom));
    if (continuous) {
        s.push_back(pt ? "  1/2(P/S + P/T + Perm) + LL (-Moment)"
                       : "  1/2(P/S + Perm) + LL (-Moment)");
        s.push_back(StressRow("   Bot    ", halfAllow, *this, marks, kRowHalfNegativeBottom));
        s.push_back(pt ? "  P/S + P/T + Perm + LL (-Moment)" : "  P/S + Perm + LL (-Moment)");
        if (composite) s.push_back(DeckRow(deckAllow, *this, kServiceAllLoadsNegative));
        s.push_back(
            StressRow("   Top    ", allLoads(kServiceTop), *this, marks, kRowAllNegativeTop));
        s.push_back(
            StressRow("   Bot    ", allLoads(kServiceBottom), *this, marks, kRowAllNegativeBottom));
    }
    const char* moment = continuous ? " (+Moment)" : "";
    s.push_back(std::string(pt ? "  1/2(P/S + P/T + Perm) + LL" : "  1/2(P/S + Perm) + LL") +
                moment);
    s.push_back(StressRow("   Top    ", halfAllow, *this, marks, kRowHalfPositiveTop));
    s.push_back(std::string(pt ? "  P/S + P/T + Perm + LL" : "  P/S + Perm + LL") + moment);
    if (composite) s.push_back(DeckRow(deckAllow, *this, kServiceAllLoadsPositive));
    s.push_back(StressRow("   Top    ", allLoads(kServiceTop), *this, marks, kRowAllPositiveTop));
    s.push_back(
        StressRow("   Bot    ", allLoads(kServiceBottom), *this, marks, kRowAllPositiveBottom));

    // The tendons of a post-tensioned girder, as the long form prints them (US units), then the
    // count of the stresses it marks past their limits with the check's verdict.
    ReportContext tendons{*this, s, false, {}, m_bShowAsterisks ? "*" : " ", {}, {}, {}};
    WriteTendonStressCheck(tendons);
    if (const TendonStressJudgement t = JudgeTendonStresses(*this); t.checked) {
        s.push_back(FormatCells("  Marked Tendon Stresses      %2d/%-2d           %s", t.Marked(),
                                t.Judged(), Verdict(*this, t.Marked() > 0)));
    }

    AddLiveLoadDeflectionLines(s);
    s.push_back(" ");

    // Strength.
    s.push_back("Strength Limit State Checks:");
    s.push_back("---------------------------");
    s.push_back(" Flexure (+M Envelope)        Mr/Mu   Mr/Mcr");
    constexpr int kPos = kFlexurePositive, kNeg = kFlexureNegative;
    // Mr/Mu of a moment that asks something of Mr of its sign; 99.99 where it asks nothing.
    auto ratioOf = [](double mr, double mu, int sign) {
        return IsFlexureDemand(mu, sign) ? FlexureMrMuRatio(mr, mu, sign) : kFlexureRatioCap;
    };
    // Each line of station `i` and sign `sign` under the factored moment `mu` says OK or NG as the
    // flexure table's marks of its row do (FlexureCheckFails), and where it fails, why.
    auto strengthLine = [&](const char* label, int i, int sign, double mu, double ratio) {
        const bool fails = FlexureCheckFails(*this, i, sign, mu);
        const std::string why = m_bShowAsterisks == 1 && fails
                                    ? "  " + FlexureFailure(*this, i, sign, ratio)
                                    : std::string();
        s.push_back(FormatCells("%s%5.2f   %5.2f   %s", label, Printable(ratio),
                                Printable(m_aFlexureMrMcrRatio[i][sign]), Verdict(*this, fails)) +
                    why);
    };
    // The count of the rows of the flexure table of `sign` that it marks (FlexureRowMarked) over
    // the rows it judges: every row, not only those the lines above restate.
    auto tableLine = [&](int sign) {
        const FlexureTableJudgement t = JudgeFlexureTable(*this, sign);
        s.push_back(FormatCells("  Marked Rows of the Table    %2d/%-2d           %s", t.marked,
                                t.rows, Verdict(*this, t.marked > 0)));
    };
    const double mrMid = m_aFlexureMr[kMidSpan][kPos];
    auto midspanLine = [&](const char* label, double mu) {
        strengthLine(label, kMidSpan, kPos, mu, ratioOf(mrMid, mu, kPos));
    };
    if (m_bIncludeStrengthII) {
        midspanLine("  Midspan                     ",
                    m_aMuStrengthI[kMidSpan][kStrengthMomentPositive]);
        midspanLine("  Midspan (Strength II)       ",
                    m_aMuStrengthII[kMidSpan][kStrengthMomentPositive]);
    } else {
        midspanLine("  Midspan                     ", m_aMuFlexure[kMidSpan][kStrengthIPositive]);
    }
    tableLine(kPos);
    // The negative envelope of a continuous girder, and of a simple span that hogs over an
    // overhang: checked where the negative-moment check takes it, else named as not checked.
    const bool checked = ChecksNegativeMoment(*this);
    const bool hogging = IsHogging(m_aFactoredMomentEnvelope[0][kStrengthINegative]) ||
                         IsHogging(m_aFactoredMomentEnvelope[100][kStrengthINegative]);
    if (continuous || hogging) {
        s.push_back(" Flexure (-M Envelope)");
        for (const int i : {0, 100}) {
            const char* end =
                i == 0 ? "  Left End                    " : "  Right End                   ";
            const char* endII =
                i == 0 ? "  Left End (Strength II)      " : "  Right End (Strength II)     ";
            const double mr = m_aFlexureMr[i][kNeg];
            if (!checked) {
                if (IsHogging(m_aFactoredMomentEnvelope[i][kStrengthINegative])) {
                    s.push_back(FormatCells("%s%5.2f   %5.2f   %s", end, kNoNumber, kNoNumber,
                                            "  hogging not checked"));
                }
            } else if (m_bIncludeStrengthII) {
                const double muI = m_aMuStrengthIEnd[i][kStrengthMomentNegativeComposite];
                const double muII = m_aMuStrengthIIEnd[i][kStrengthMomentNegativeComposite];
                if (IsHogging(muI)) strengthLine(end, i, kNeg, muI, ratioOf(mr, muI, kNeg));
                if (IsHogging(muII)) strengthLine(endII, i, kNeg, muII, ratioOf(mr, muII, kNeg));
            } else if (const double mu = m_aFactoredMomentEnvelope[i][kStrengthINegative];
                       IsHogging(mu)) {
                strengthLine(end, i, kNeg, mu, m_aFlexureMrMuRatio[i][kNeg]);
            }
        }
        if (checked) tableLine(kNeg);
    }

    // Interface shear of a composite deck under LRFD: the largest resistance the stations of the
    // report's table require, against the largest the interface develops, with the check's
    // verdict on those stations (the Standard Specifications size the ties to any demand).
    if (composite && DesignCode().IsLrfd()) {
        int worst = kInterfaceTableStations[0];
        bool beyond = false;
        for (const int i : kInterfaceTableStations) {
            if (std::fabs(m_adInterfaceVnh[i]) > std::fabs(m_adInterfaceVnh[worst])) worst = i;
            beyond = beyond || m_abInterfaceBeyondLimit[i] != 0;
        }
        const char* status = Verdict(*this, beyond);
        s.push_back(
            FormatCells(" Interface Shear (LRFD 5.8.4.1): Vnhr :%6.1f klf at%7.2f ft "
                        "(Limit%7.1f klf)   %s",
                        std::fabs(m_adInterfaceVnh[worst]), m_adStationX[worst],
                        m_adInterfaceParams[kInterfaceLimit], status));
    }
    // The vertical shear stands under a sub-heading of its own, after the lines without one.
    AddVerticalShearLines(*this, s);

    AddHandlingLines(*this, s);
}

}  // namespace kordel
