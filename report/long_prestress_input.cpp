// Long form: strand pattern, losses, post-tensioning, mild reinforcement and analysis options.
// The second half of the input data; the strand, loss and tendon values are results of the
// strand summary, loss and post-tensioning stages, the rest are inputs.
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/strand_groups.h"
#include "engine/checks/service_checks.h"
#include "platform/text_format.h"
#include "report/long_input_common.h"
#include "report/text_report.h"

namespace kordel {

namespace {

using namespace long_input;

/// Two pull fractions closer than this are the same.
constexpr double kPullFractionTolerance = 1e-07;

/// Collects entries of a repeated item into lines of `perLine` entries behind a fixed start.
class EntryLines {
  public:
    // m_start is declared before m_line, so it is already built when m_line copies it here;
    // reordering those two fields would make every line begin with whatever m_line was initialised
    // from before m_start existed.
    EntryLines(ReportContext& ctx, std::string start, int perLine)
        : m_ctx(ctx), m_start(std::move(start)), m_line(m_start), m_perLine(perLine) {}
    // Appends the entry to the open line and writes that line once it holds m_perLine entries,
    // then starts again from m_start. With perLine 3, five entries give one line written here and
    // two entries left open until Flush. A perLine of 0 or less never equals the incremented
    // count, so all entries stay on one line until Flush.
    void Add(const std::string& entry) {
        m_line += entry;
        if (++m_count == m_perLine) {
            m_ctx.Add(m_line);
            m_line = m_start;
            m_count = 0;
        }
    }
    /// Writes the open line; with `evenIfEmpty` also when it holds no entry.
    void Flush(bool evenIfEmpty) {
        // Writes the open line if it holds any entry, or if evenIfEmpty is set, then resets it.
        // After exactly perLine entries Add has already written the line and m_count is 0, so
        // Flush(false) writes nothing more, while Flush(true) writes one extra line holding only
        // the start text.
        if (m_count > 0 || evenIfEmpty) m_ctx.Add(m_line);
        m_line = m_start;
        m_count = 0;
    }

  private:
    // Lines go straight into this context, so the context must outlive the collector.
    ReportContext& m_ctx;
    std::string m_start;
    std::string m_line;
    int m_perLine;
    // Number of entries on the open line; between calls it stays below m_perLine, because Add
    // writes the line and resets the count as soon as it reaches m_perLine.
    int m_count = 0;
};

/// Entries "count@elevation" of the pattern rows whose count (value `countValue`) is not 0,
/// eight to a line; the last line is written even when it holds none.
void WritePatternEntries(ReportContext& ctx, const StrandPatternRow* rows, int rowCount,
                         int countValue, int elevationValue) {
    // Rows are read from 0 to rowCount - 1, so the caller bounds rowCount by the rows that really
    // exist. Because Flush(true) is used, a pattern with no nonzero count still writes one line of
    // two spaces under its heading.
    EntryLines lines(ctx, "  ", 8);
    for (int r = 0; r < rowCount; ++r) {
        // Only an exact zero count is skipped; any other value, fractional or negative, is
        // printed.
        if (rows[r][countValue] == 0.0) continue;
        // The metric form gives the elevation three decimals and the US form two, so both columns
        // keep the same width.
        lines.Add(Format(ctx.metric ? " %2.0f@%5.3f" : " %2.0f@%4.2f", Fin(rows[r][countValue]),
                         Conv(ctx, rows[r][elevationValue], kInToM)));
    }
    lines.Flush(true);
}

/// Debonded groups at the ends (`value` kGroupDebondEnd) or about mid-length, three to a line.
void WriteDebondEntries(ReportContext& ctx, int value) {
    // Writes only groups whose chosen debond value is nonzero. Flush(false) means a flag set with
    // no matching group adds no empty line.
    const CKordelDoc& d = ctx.doc;
    EntryLines lines(ctx, "  ", 3);
    // The stored group count is passed through ClampCount with kMaxStrandGroups before it bounds
    // the loop over m_aStrandGroup.
    const int groups = ClampCount(d.m_nStrandGroupCount, kMaxStrandGroups);
    for (int g = 0; g < groups; ++g) {
        const StrandGroup& G = d.m_aStrandGroup[g];
        if (G[value] != 0.0) lines.Add(DebondEntry(ctx, G, value));
    }
    lines.Flush(false);
}

/// Jacking, release and final force lines with the centroids, both entry modes.
struct PatternForces {
    // Aps is the strand area, pull the pull fraction as a percent, fj the jacking stress, and pj,
    // pr and pf the jacking, release and final forces from the strand force results.
    double aps, pull, fj, pj, pr, pf;  // in report units
};

// Both entry modes print from this one set, so the force-mode line and the pattern's nominal
// properties line show the same numbers. The pull fraction is scaled by 100, so 0.75 prints as
// 75.000%.
PatternForces ForcesOf(const ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    return {Conv(ctx, d.m_dStrandArea, kSqInToSqMm),
            Fin(100.0 * d.m_dPullFraction),
            Conv(ctx, d.m_dStrandStressJacking, kKsiToMpa),
            Conv(ctx, d.m_adStrandForceSummary[kSummaryJackingForce], kKipToKn),
            Conv(ctx, d.m_adStrandForceSummary[kSummaryReleaseForce], kKipToKn),
            Conv(ctx, d.m_adStrandStressFinal[kFinalStrandForce], kKipToKn)};
}

/// "@Beam End: cg=... @Drape Point: ..." with the given lead.
std::string CentroidLine(const ReportContext& ctx, bool indented) {
    // The eccentricity is yb minus the centroid, taken in the stored units before conversion. For
    // example, yb 30 in with an end centroid of 5 in prints ecc=25.00 in. A centroid above yb
    // gives a negative eccentricity.
    const CKordelDoc& d = ctx.doc;
    const double cgEnd = Conv(ctx, d.m_dStrandCgEnd, kInToM);
    const double eEnd = Conv(ctx, d.m_dSectionYb - d.m_dStrandCgEnd, kInToM);
    const double cgMid = Conv(ctx, d.m_dStrandCgMid, kInToM);
    const double eMid = Conv(ctx, d.m_dSectionYb - d.m_dStrandCgMid, kInToM);
    // A centroid at the section's own (yb - cg round-off of 0) prints its eccentricity as 0.
    if (ctx.metric) {
        // The metric form has three decimals and the US form two. The indented choice only adds
        // two leading spaces so the line sits under the nominal properties line.
        return FormatCells(
            indented ? "  @Beam End: cg=%6.3f m/ecc=%6.3f m   @Drape Point: cg=%6.3f m/ecc=%6.3f m"
                     : "@Beam End: cg=%6.3f m/ecc=%6.3f m   @Drape Point: cg=%6.3f m/ecc=%6.3f m",
            cgEnd, eEnd, cgMid, eMid);
    }
    return FormatCells(
        indented ? "  @Beam End: cg=%6.2f in/ecc=%6.2f in   @Drape Point: cg=%6.2f in/ecc=%6.2f in"
                 : "@Beam End: cg=%6.2f in/ecc=%6.2f in   @Drape Point: cg=%6.2f in/ecc=%6.2f in",
        cgEnd, eEnd, cgMid, eMid);
}

// Starts on a new page. In force entry mode it writes the force line and centroids and returns
// early. Otherwise it writes the strand rows, drape and hold-down, debonding, nominal properties,
// and any groups with their own pull.
void WriteStrandPattern(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    ctx.PageBreak();
    if (m) {
        ctx.Add("Pretensioned Strand Pattern: (No. @ Elev.(m))");
        ctx.Add("---------------------------------------------");
    } else {
        ctx.Add("Pretensioned Strand Pattern:");
        ctx.Add("----------------------------");
    }
    const PatternForces f = ForcesOf(ctx);
    // Any mode other than kEntryStrandPattern is treated as force entry, so no rows, debonding or
    // group pulls are printed for it.
    if (d.m_nPretensionEntryMode != kEntryStrandPattern) {
        ctx.Add(
            "Method: Prestressing specified as total jacking force and CG @ Beam End, CG @ Drape "
            "Point");
        ctx.Add(Format(
            m ? "Pj=%6.1f kN, Pr=%6.1f kN, Pf=%6.1f kN  Aps=%6.1f mm2, Pull=%5.3f%%, fj=%6.1f MPa, "
              : "Pj=%6.1f kip, Pr=%6.1f kip, Pf=%6.1f kip  Aps=%6.3f in2, Pull=%5.3f%%, fj=%6.1f "
                "ksi, ",
            f.pj, f.pr, f.pf, f.aps, f.pull, f.fj));
        ctx.Add(CentroidLine(ctx, false));
        // This blank line matches the one that ends the pattern branch, so both modes leave the
        // same gap before the losses section.
        ctx.Add(" ");
        return;
    }

    // The pattern's levels are the template's rows: a row beyond them is none.
    const int levels = ClampCount(d.m_nTemplateRowCount, kMaxTemplateRows);
    ctx.Add("Straight Strands:");
    // Straight strands are read from the end rows, using the straight count and straight elevation
    // columns.
    WritePatternEntries(ctx, d.m_aEndRows, levels, kRowStraightCount, kRowStraightElevation);
    // The whole draped block, including hold-down, is written only when the draped row count is
    // nonzero.
    if (d.m_nDrapedStrandRows != 0) {
        ctx.Add(Format(m ? "Draped Strands: (drape point:%7.3f m (%5.3fL))"
                         : "Draped Strands: (drape point:%7.3f ft (%5.3fL))",
                       Conv(ctx, d.m_adStationX[kStationLeftDrape], kFtToM),
                       Fin(DrapeFractionInUse(d))));
        ctx.Add("  @ beam end:");
        // At the beam end the draped counts are placed by the end rows' kRowStraightElevation
        // column, the same elevation column the straight strands use.
        WritePatternEntries(ctx, d.m_aEndRows, levels, kRowDrapedCount, kRowStraightElevation);
        ctx.Add("  @ drape point:");
        // At the drape point, the drape rows supply both the count and their own draped elevation
        // column.
        WritePatternEntries(ctx, d.m_aDrapeRows, levels, kRowDrapedCount, kRowDrapedElevation);
        ctx.Add("Hold-Down Forces:");
        ctx.Add(Format(m ? "  Force =%7.3f kN" : "  Force =%7.3f kip",
                       Conv(ctx, d.m_adHoldDownSummary[kHoldDownForce], kKipToKn)));
        const double loc1 = Conv(ctx, d.m_adHoldDownSummary[kHoldDownFirstPoint], kFtToM);
        const double loc2 = Conv(ctx, d.m_adHoldDownSummary[kHoldDownSecondPoint], kFtToM);
        // This is an exact floating-point comparison. Only a drape fraction of exactly one half
        // prints Loc1 alone; any other value, 0.4999 included, prints both locations.
        if (DrapeFractionInUse(d) == 0.5) {
            ctx.Add(Format(m ? "  Loc1=%7.3f m" : "  Loc1=%7.3f ft", loc1));
        } else {
            ctx.Add(Format(m ? "  Loc1=%7.3f m, Loc2=%7.3f m" : "  Loc1=%7.3f ft, Loc2=%7.3f ft",
                           loc1, loc2));
        }
    }

    // "NONE" appears only when both the end flag and the mid flag are zero. Each nonzero flag then
    // writes its own sub-block.
    if (d.m_anDebondFlags[kDebondFlagEnd] == 0 && d.m_anDebondFlags[kDebondFlagMid] == 0) {
        ctx.Add("Debonding: NONE");
    } else {
        ctx.Add(m ? "Debonding: (Format: no. @ height end/height mid (m) for distance (m))"
                  : "Debonding: (Format: no. @ height end/height mid (in) for distance (ft))");
        if (d.m_anDebondFlags[kDebondFlagEnd] != 0) {
            ctx.Add("  end:");
            // End debonding adds a summary line and the total debonded length after its entries;
            // mid debonding writes its entries only.
            WriteDebondEntries(ctx, kGroupDebondEnd);
            ctx.Add(EndDebondingSummaryLine(ctx));
            ctx.Add(Format(m ? "                         Total Length=%5.1f m"
                             : "                         Total Length=%5.1f ft",
                           Conv(ctx, d.m_dDebondedStrandLength, kFtToM)));
        }
        if (d.m_anDebondFlags[kDebondFlagMid] != 0) {
            ctx.Add("  mid:");
            WriteDebondEntries(ctx, kGroupDebondMid);
        }
    }

    ctx.Add("Nominal Pattern Properties:");
    // The strand count is the stored total, not a sum of the rows printed above.
    ctx.Add(Format(m ? "  Total No.=%3d, Aps=%6.1f mm2, Pull=%5.3f%%, fj=%6.1f MPa, Pj=%6.1f kN, "
                       "Pr=%6.1f kN, Pf=%6.1f kN"
                     : "  Total No.=%3d, Aps=%6.3f in2, Pull=%5.3f%%, fj=%6.1f ksi, Pj=%6.1f kip, "
                       "Pr=%6.1f kip, Pf=%6.1f kip",
                   d.m_nStrandCount, f.aps, f.pull, f.fj, f.pj, f.pr, f.pf));
    ctx.Add(CentroidLine(ctx, true));

    // Strand groups pulled to a fraction of their own, five to a line.
    const int groups = ClampCount(d.m_nStrandGroupCount, kMaxStrandGroups);
    // A group differs when its pull lies outside the band of the pattern's pull plus or minus the
    // tolerance. A gap of exactly the tolerance counts as differing because the comparisons are <=
    // and >=. With a pattern pull of 0.75, a group at 0.70 is listed and one at 0.75000005 is not.
    auto differs = [&](const StrandGroup& G) {
        const double p = G[kGroupPullFraction];
        return d.m_dPullFraction + kPullFractionTolerance <= p ||
               d.m_dPullFraction - kPullFractionTolerance >= p;
    };
    bool any = false;
    // The || stops calling differs once one group is found, so this pass only decides whether the
    // heading is needed.
    for (int g = 0; g < groups; ++g) any = any || differs(d.m_aStrandGroup[g]);
    if (any) {
        ctx.Add("Strand groups with differing pull fractions:");
        // A one-space start with five entries per line. Flush(false) avoids a trailing empty line
        // when the count is a multiple of five.
        EntryLines lines(ctx, " ", 5);
        for (int g = 0; g < groups; ++g) {
            const StrandGroup& G = d.m_aStrandGroup[g];
            if (!differs(G)) continue;
            // Each entry gives the strands, the group's end elevation and its own pull as a
            // percent. This format has no metric variant, so the elevation always has two
            // decimals.
            lines.Add(Format("%2.0f@%5.2f (%5.3f%%) ", Fin(G[kGroupStrands]),
                             Conv(ctx, G[kGroupElevationEnd], kInToM),
                             Fin(100.0 * G[kGroupPullFraction])));
        }
        lines.Flush(false);
    }
    ctx.Add(" ");
}

/// Losses by the specification's method (1 and 2).
void WriteSpecificationMethodLosses(ReportContext& ctx) {
    // Writes a three-column table (release, PT stressing, final) when tendons are in use,
    // otherwise a two-column table. The strand stress history follows only in the US form of the
    // two-column table.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto ksi = [&](double x) { return Conv(ctx, x, kKsiToMpa); };
    const double* T = d.m_adTotalLoss;
    const double* S = d.m_adLossSecondStage;
    const double es = d.m_adLossElasticShortening[kElasticLoss];
    const double fcgp = d.m_adLossElasticShortening[kElasticFcgp];
    const double* re = d.m_adLossRelaxation;
    // The heading depends only on whether the design code is LRFD. Both loss methods that reach
    // this writer share these two texts.
    ctx.Add(d.DesignCode().IsLrfd() ? "Method: LRFD Specs (3rd edition)"
                                    : "Method: Standard Specs (17th ed.)");
    // The loss columns keep their cells; the notes after them are named values, as printf
    // writes them.
    if (TendonsInUse(d) > 0) {
        ctx.Add("                      Release        @PT Stressing          Final");
        // The PT-stressing and final cells both add the second-stage shortening caused by the
        // tendons to the release shortening. The fcgp1 note reads the approximate-loss array, not
        // the elastic shortening array.
        ctx.Add(
            FormatCells(m ? "Elastic Shortening  %6.2f MPa         %6.2f MPa          %6.2f MPa   "
                          : "Elastic Shortening  %6.3f ksi         %6.3f ksi          %6.3f ksi   ",
                        ksi(es), ksi(es + S[kSecondStageEsFromPt]),
                        ksi(es + S[kSecondStageEsFromPt])) +
            Format(m ? "(fcgp=%6.2f MPa, fcgp1=%6.2f MPa)" : "(fcgp=%6.3f ksi, fcgp1=%6.3f ksi)",
                   ksi(fcgp), ksi(d.m_adLossApprox[kApproxFcgpFromPt])));
        // The release and PT-stressing cells both show the relaxation before transfer; only the
        // final cell uses the relaxation after transfer.
        ctx.Add(
            FormatCells(m ? "Steel Relaxation    %6.2f MPa         %6.2f MPa          %6.2f MPa   "
                          : "Steel Relaxation    %6.3f ksi         %6.3f ksi          %6.3f ksi   ",
                        ksi(re[kRelaxationBeforeTransfer]), ksi(re[kRelaxationBeforeTransfer]),
                        ksi(re[kRelaxationAfterTransfer])) +
            Format("(T-trans=%5.2f days)", Fin(d.m_dTransferAge)));
        // The release column of shrinkage and creep is left blank by spacing. The PT column shows
        // the loss up to deck casting from the second-stage array, and the final column shows the
        // total.
        ctx.Add(FormatCells(
                    m ? "Shrinkage                              %6.2f MPa          %6.2f MPa   "
                      : "Shrinkage                              %6.3f ksi          %6.3f ksi   ",
                    ksi(S[kSecondStageShrinkToDeck]), ksi(d.m_dLossShrinkage)) +
                Format("(SH time fact=%5.3f, H= %2.0f%%)", Fin(S[kSecondStageShrinkFactor]),
                       Fin(d.m_dRelativeHumidity)));
        ctx.Add(FormatCells(
                    m ? "Concrete Creep                         %6.2f MPa          %6.2f MPa   "
                      : "Concrete Creep                         %6.3f ksi          %6.3f ksi   ",
                    ksi(S[kSecondStageCreepToDeck]), ksi(d.m_adLossCreep[kCreepLoss])) +
                Format(m ? "(CR time fact=%5.3f, fcdp= %6.2f MPa)"
                         : "(CR time fact=%5.3f, fcdp= %6.3f ksi)",
                       Fin(S[kSecondStageCreepFactor]), ksi(d.m_adLossCreep[kCreepMinusDfcdp])));
        ctx.Add("                    ----------         ----------          ----------");
        // The release and final totals come from the total loss array, while the middle total and
        // its percent come from the second-stage array.
        ctx.Add(FormatCells(
            m ? "Total Loss=         %6.2f MPa(%5.2f%%) %6.2f MPa(%5.2f%%)  %6.2f MPa(%5.2f%%)"
              : "Total Loss=         %6.3f ksi(%5.2f%%) %6.3f ksi(%5.2f%%)  %6.3f ksi(%5.2f%%)",
            ksi(T[kTotalLossRelease]), Fin(T[kTotalLossReleasePercent]), ksi(S[kSecondStageLoss]),
            Fin(S[kSecondStageLossPercent]), ksi(T[kTotalLossFinal]),
            Fin(T[kTotalLossFinalPercent])));
        // Returning here keeps the two-column layout below from being written after the
        // three-column one.
        return;
    }
    ctx.Add("                      Release               Final");
    // Without tendons, elastic shortening is the same in both columns.
    ctx.Add(FormatCells(m ? "Elastic Shortening   %6.2f MPa           %6.2f MPa   "
                          : "Elastic Shortening   %6.3f ksi           %6.3f ksi   ",
                        ksi(es), ksi(es)) +
            Format(m ? "(fcgp = %6.2f MPa)" : "(fcgp = %6.3f ksi)", ksi(fcgp)));
    ctx.Add(FormatCells(m ? "Steel Relaxation     %6.2f MPa           %6.2f MPa   "
                          : "Steel Relaxation     %6.3f ksi           %6.3f ksi   ",
                        ksi(re[kRelaxationBeforeTransfer]), ksi(re[kRelaxationAfterTransfer])) +
            Format("(transfer = %5.2f days)", Fin(d.m_dTransferAge)));
    ctx.Add(FormatCells(m ? "Shrinkage                                 %6.2f MPa   "
                          : "Shrinkage                                 %6.3f ksi   ",
                        ksi(d.m_dLossShrinkage)) +
            Format("(rel humidity = %3.0f%%)", Fin(d.m_dRelativeHumidity)));
    ctx.Add(FormatCells(m ? "Concrete Creep                            %6.2f MPa   "
                          : "Concrete Creep                            %6.3f ksi   ",
                        ksi(d.m_adLossCreep[kCreepLoss])) +
            Format(m ? "(fcdp = %6.2f MPa)" : "(fcdp = %6.3f ksi)",
                   ksi(d.m_adLossCreep[kCreepMinusDfcdp])));
    ctx.Add("                     ----------           ----------");
    ctx.Add(FormatCells(m ? "Total Loss=          %6.2f MPa(%6.3f%%)  %6.2f MPa(%6.3f%%)"
                          : "Total Loss=          %6.3f ksi(%6.3f%%)  %6.3f ksi(%6.3f%%)",
                        ksi(T[kTotalLossRelease]), Fin(T[kTotalLossReleasePercent]),
                        ksi(T[kTotalLossFinal]), Fin(T[kTotalLossFinalPercent])));
    // The metric form ends after the totals, so only the US form prints the strand stress history.
    if (m) return;
    const double fj = d.m_dStrandStressJacking;
    ctx.Add(" ");
    // Release is fj minus elastic shortening minus relaxation before transfer. Final is fj minus
    // the sum of shortening, relaxation after transfer, shrinkage and creep. With fj 202.5, es 15,
    // relaxation 2 and 3, shrinkage 6 and creep 12, the line reads 185.50 and 166.50.
    ctx.Add(
        Format("Strand Stress History: @Jacking= %5.2f ksi, @Release= %5.2f ksi, @Final= %5.2f ksi",
               Fin(fj), Fin(fj - es - re[kRelaxationBeforeTransfer]),
               Fin(fj - (es + re[kRelaxationAfterTransfer] + d.m_dLossShrinkage +
                         d.m_adLossCreep[kCreepLoss]))));
}

/// The values of a creep row in print order: Psi, t, ti, kvs, khc, kf, ktd.
struct CreepValues {
    // Fields are doubles so they can go straight into the row format after the float members are
    // widened.
    double psi, t, ti, kvs, khc, kf, ktd;
};
// Each float is widened to double before Fin. The order of the returned fields is the order
// creepRow prints them.
CreepValues ValuesOf(const CreepCoefficient& c) {
    auto f = [](float x) { return Fin(static_cast<double>(x)); };
    return {f(c.m_fPsi), f(c.m_fT), f(c.m_fTi), f(c.m_fKvs), f(c.m_fKhc), f(c.m_fKf), f(c.m_fKtd)};
}

/// The values of a shrinkage row in print order: strain, t, kvs, khs, kf, ktd.
struct ShrinkageValues {
    double strain, t, kvs, khs, kf, ktd;
};
// Widens each float member in the order shrinkageRow prints them.
ShrinkageValues ValuesOf(const ShrinkageStrain& s) {
    auto f = [](float x) { return Fin(static_cast<double>(x)); };
    return {f(s.m_fStrain), f(s.m_fT), f(s.m_fKvs), f(s.m_fKhs), f(s.m_fKf), f(s.m_fKtd)};
}

/// Losses by the LRFD detailed method (3), stage by stage.
void WriteDetailedLosses(ReportContext& ctx) {
    // Prints timing, the creep and shrinkage coefficient rows, intermediate values, a four-column
    // loss table by stage, totals and the strand stress history. A composite deck adds the deck
    // rows and renames the second stage from SDL to Deck.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // Any nonzero m_bCompositeDeck counts as composite; it gates the deck timing, deck coefficient
    // rows, deck shrinkage and deck force lines below.
    const bool composite = d.m_bCompositeDeck != 0;
    auto ksi = [&](double x) { return Conv(ctx, x, kKsiToMpa); };
    const double* A = d.m_adLossApprox;
    const double* D = d.m_adLossDetailed;
    const double fj = d.m_dStrandStressJacking;

    ctx.Add("Method: LRFD Detailed (LRFD 5.9.5.4)");
    if (composite) {
        ctx.Add(Format(m ? "Construction Timing (days): Transfer=%1.0f, Deck=%2.0f, Final=%5.0f  "
                           "V/S Girder=%5.3f m, V/S Deck=%5.3f m"
                         : "Construction Timing (days): Transfer=%1.0f, Deck=%2.0f, Final=%5.0f  "
                           "V/S Girder=%4.2f in, V/S Deck=%4.2f in",
                       Fin(d.m_dTransferAge), Fin(d.m_dAgeAtDeckCasting), Fin(d.m_dFinalAge),
                       Conv(ctx, d.m_dVolumeToSurface, kInToM),
                       Conv(ctx, d.m_dDeckVolumeToSurface, kInToM)));
    } else {
        // Printed in inches in both forms.
        ctx.Add(
            Format("Construction Timing (days): Transfer=%1.0f, SDL=%2.0f, Final=%5.0f  V/S "
                   "Girder=%4.2f in",
                   Fin(d.m_dTransferAge), Fin(d.m_dAgeAtDeckCasting), Fin(d.m_dFinalAge),
                   Fin(d.m_dVolumeToSurface)));
    }
    // A row of coefficients: the label with the first, then one under each heading.
    auto creepRow = [&](const char* label, const CreepCoefficient& coefficient) {
        // The label text already ends at "=", so the first value (Psi) follows it and the rest
        // fall under the column headings written before the rows.
        const CreepValues c = ValuesOf(coefficient);
        ctx.Add(FormatCells("%s %5.3f    %5.0f    %5.0f    %5.3f   %5.3f   %5.3f   %5.3f", label,
                            c.psi, c.t, c.ti, c.kvs, c.khc, c.kf, c.ktd));
    };
    auto shrinkageRow = [&](const char* label, const ShrinkageStrain& strain) {
        const ShrinkageValues e = ValuesOf(strain);
        ctx.Add(FormatCells("%s %8.6f   %5.0f    %5.3f    %5.3f   %5.3f   %5.3f", label, e.strain,
                            e.t, e.kvs, e.khs, e.kf, e.ktd));
    };
    ctx.Add(
        "Creep Coefficients                                     t,days  ti,days      kvs     khc   "
        "   kf     ktd");
    // Three girder creep rows are always printed; the deck row follows only for a composite deck.
    creepRow("  Girder @final, load @transfer: Psi_b(tf,ti)=", d.m_recCreepGirderFinalFromTransfer);
    creepRow("  Girder @deck, load @transfer : Psi_b(td,ti)=", d.m_recCreepGirderDeckFromTransfer);
    creepRow("  Girder @final, load @deck    : Psi_b(tf,td)=", d.m_recCreepGirderFinalFromDeck);
    if (composite)
        creepRow("  Deck @final, load @deck+     : Psi_b(tf,td)=", d.m_recCreepDeckFinal);
    ctx.Add(" ");
    ctx.Add(
        "Shrinkage Strains                                   t,days      kvs      khs     kf     "
        "ktd");
    shrinkageRow("  Girder, transfer to final: Epsilon_bif=", d.m_recShrinkGirderTransferToFinal);
    shrinkageRow("  Girder, transfer to deck : Epsilon_bid=", d.m_recShrinkGirderTransferToDeck);
    // The deck-to-final girder strain is a single float member, so it prints alone without the
    // time factors.
    ctx.Add(FormatCells("  Girder, deck to final    : Epsilon_bdf= %8.6f",
                        Fin(static_cast<double>(d.m_fShrinkGirderDeckToFinal))));
    if (composite)
        shrinkageRow("  Deck, deck to final      : Epsilon_ddf=", d.m_recShrinkDeckToFinal);
    ctx.Add(" ");
    const double* K = d.m_adLossIntermediate;
    ctx.Add(Format(m ? "Intermediate Calcs: Kid= %5.3f, Kdf= %5.3f, fcgp= %6.2f MPa, Dfcd= %6.2f "
                       "MPa, Dfcdf= %6.2f MPa"
                     : "Intermediate Calcs: Kid= %5.3f, Kdf= %5.3f, fcgp= %5.3f ksi, Dfcd= %5.3f "
                       "ksi, Dfcdf= %5.3f ksi",
                   Fin(K[kIntermediateKid]), Fin(K[kIntermediateKdf]),
                   ksi(d.m_adLossElasticShortening[kElasticFcgp]), ksi(K[kIntermediateDfcd]),
                   ksi(K[kIntermediateDfcdf])));
    ctx.Add(" ");

    // This elastic shortening comes from the approximate-loss array, not the elastic shortening
    // array. The whole table and the stress history below use this value.
    const double es = A[kApproxDetailedEs];
    // The three gains are the negated A entries, and every cell and total below uses the negated
    // values.
    const double gainNc = -A[kApproxGainNonComposite];
    const double gainC = -A[kApproxGainComposite];
    const double gainLl = -A[kApproxGainLiveLoad];
    ctx.Add(composite ? "                      Stressing->Transfer   Transfer->Deck      "
                        "Deck->Final         Total"
                      : "                      Stressing->Transfer   Transfer->SDL        "
                        "SDL->Final       Total");
    ctx.Add(FormatCells(
        m ? "Elastic Shortening           %6.2f MPa                                     "
            "       %6.2f MPa"
          : "Elastic Shortening           %6.3f ksi                                     "
            "       %6.3f ksi",
        ksi(es), ksi(es)));
    ctx.Add(FormatCells(
        m ? "Elastic Gain NC DL                             %6.2f MPa                   "
            "       %6.2f MPa"
          : "Elastic Gain NC DL                             %6.3f ksi                   "
            "       %6.3f ksi",
        ksi(gainNc), ksi(gainNc)));
    ctx.Add(FormatCells(
        m ? "Elastic Gain C DL                                                %6.2f MPa "
            "       %6.2f MPa"
          : "Elastic Gain C DL                                                %6.3f ksi "
            "       %6.3f ksi",
        ksi(gainC), ksi(gainC)));
    ctx.Add(FormatCells(
        m ? "Elastic Gain LL                                                  %6.2f MPa "
            "       %6.2f MPa"
          : "Elastic Gain LL                                                  %6.3f ksi "
            "       %6.3f ksi",
        ksi(gainLl), ksi(gainLl)));
    ctx.Add(
        "                             ------            ------            ------            "
        "------");
    // The Deck->Final cell combines the composite dead-load and live-load gains. With es 12,
    // gainNc -3, gainC -1 and gainLl -0.5, the cells read 12, -3, -1.5 and a total of 7.5.
    ctx.Add(FormatCells(
        m ? "  Total Elastic Loss=        %6.2f MPa        %6.2f MPa        %6.2f MPa   "
            "     %6.2f MPa"
          : "  Total Elastic Loss=        %6.3f ksi        %6.3f ksi        %6.3f ksi   "
            "     %6.3f ksi",
        ksi(es), ksi(gainNc), ksi(gainC + gainLl), ksi(es + gainNc + gainC + gainLl)));
    ctx.Add(" ");
    // Relaxation and the time-dependent total print a literal 0 in the first column; no
    // time-dependent loss is shown before transfer.
    ctx.Add(FormatCells(
        m ? "Steel Relaxation             %6.2f MPa        %6.2f MPa        %6.2f MPa   "
            "     %6.2f MPa"
          : "Steel Relaxation             %6.3f ksi        %6.3f ksi        %6.3f ksi   "
            "     %6.3f ksi",
        0.0, ksi(D[kDetailedR1]), ksi(D[kDetailedR2]), ksi(D[kDetailedR1] + D[kDetailedR2])));
    ctx.Add(FormatCells(
        m ? "Shrinkage of Girder                            %6.2f MPa        %6.2f MPa  "
            "      %6.2f MPa"
          : "Shrinkage of Girder                            %6.3f ksi        %6.3f ksi  "
            "      %6.3f ksi",
        ksi(D[kDetailedSR]), ksi(D[kDetailedSD]), ksi(D[kDetailedSR] + D[kDetailedSD])));
    ctx.Add(FormatCells(
        m ? "Creep of Girder                                %6.2f MPa        %6.2f MPa  "
            "      %6.2f MPa"
          : "Creep of Girder                                %6.3f ksi        %6.3f ksi  "
            "      %6.3f ksi",
        ksi(D[kDetailedCR]), ksi(D[kDetailedCD]), ksi(D[kDetailedCR] + D[kDetailedCD])));
    // The deck shrinkage row is printed only for a composite deck using the specification-equation
    // basis, and its value is negated. The PCI basis instead gets the deck force line after the
    // totals.
    if (composite && d.m_nDetailedLossBasis == kDeckShrinkageSpecEquations) {
        ctx.Add(FormatCells(
            m ? "Shrinkage of Deck                                                %6.2f "
                "MPa        %6.2f MPa"
              : "Shrinkage of Deck                                                %6.3f "
                "ksi        %6.3f ksi",
            ksi(-D[kDetailedSS]), ksi(-D[kDetailedSS])));
    }
    ctx.Add(
        "                             ------            ------            ------           ------");
    ctx.Add(FormatCells(
        m ? "  Total Time-Dependent Loss= %6.2f MPa        %6.2f MPa        %6.2f MPa   "
            "     %6.2f MPa"
          : "  Total Time-Dependent Loss= %6.3f ksi        %6.3f ksi        %6.3f ksi   "
            "     %6.3f ksi",
        0.0, ksi(D[kDetailedToDeck]), ksi(D[kDetailedDeckToFinal]),
        ksi(D[kDetailedToDeck] + D[kDetailedDeckToFinal])));
    ctx.Add(
        "                             ======            ======            ======            "
        "======");
    const double l1 = es;
    // Each stage total adds its elastic part to its time-dependent part. With es 12, gainNc -3, a
    // to-deck loss of 10, gainC -1, gainLl -0.5 and a deck-to-final loss of 8, the stages are 12,
    // 7 and 6.5, for a total of 25.5.
    const double l2 = gainNc + D[kDetailedToDeck];
    const double l3 = gainC + gainLl + D[kDetailedDeckToFinal];
    const double total = l1 + l2 + l3;
    ctx.Add(
        FormatCells(m ? "  Total Loss=                %6.2f MPa(%4.1f%%) %6.2f MPa(%4.1f%%) %6.2f "
                        "MPa(%4.1f%%) %6.2f MPa(%4.1f%%)"
                      : "  Total Loss=                %6.3f ksi(%4.1f%%) %6.3f ksi(%4.1f%%) %6.3f "
                        "ksi(%4.1f%%) %6.3f ksi(%4.1f%%)",
                    ksi(l1), Percent(l1, fj), ksi(l2), Percent(l2, fj), ksi(l3), Percent(l3, fj),
                    ksi(total), Percent(total, fj)));
    ctx.Add(" ");
    // The deck force and its percent converted to stress appear only for a composite deck on the
    // PCI basis.
    if (composite && d.m_nDetailedLossBasis == kDeckShrinkagePciGuidelines) {
        ctx.Add(Format(m ? "Force applied to the deck: %8.2f kN, %% Converted to stress:%6.1f%%"
                         : "Force applied to the deck: %8.2f kip, %% Converted to stress:%6.1f%%",
                       Conv(ctx, d.m_dDeckShrinkageForce, kKipToKn),
                       Fin(static_cast<double>(d.m_fDeckForcePercent))));
    }
    // Release is fj minus the stage-one loss and final is fj minus the grand total. With fj 202.5
    // and the numbers above, the line reads 190.50 and 177.00.
    ctx.Add(Format(
        m ? "Strand Stress History: @Jacking= %5.2f MPa, @Release= %5.2f MPa, @Final= %5.2f MPa"
          : "Strand Stress History: @Jacking= %5.2f ksi, @Release= %5.2f ksi, @Final= %5.2f ksi",
        ksi(fj), ksi(fj - es), ksi(fj - total)));
}

/// Losses by the LRFD approximate method (4).
void WriteApproximateLosses(ReportContext& ctx) {
    // Prints the instantaneous elastic loss when it applies, the long-term loss (broken into parts
    // for a composite deck), and the total.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto ksi = [&](double x) { return Conv(ctx, x, kKsiToMpa); };
    const double* A = d.m_adLossApprox;
    const double* D = d.m_adLossDetailed;
    const double fj = d.m_dStrandStressJacking;
    const double es = d.m_adLossElasticShortening[kElasticLoss];
    // Transformed strands for the dead loads carry the elastic shortening in the section.
    const bool withElastic = d.m_nTransformStrandsMode == kTransformNone ||
                             d.m_nTransformStrandsMode == kTransformLiveLoad;
    // The long-term total is the deck-to-final entry of the detailed array, used both in the
    // composite and the non-composite form.
    const double longTerm = D[kDetailedDeckToFinal];

    ctx.Add("Method: LRFD Approximate (LRFD 5.9.5.3)");
    ctx.Add(" ");
    if (withElastic) {
        ctx.Add("Instantaneous Loss");
        ctx.Add(Format(m ? "   Elastic Shortening: %6.2f MPa(%6.3f%%) (LRFD Eq. C5.9.5.2.3a-1)"
                         : "   Elastic Shortening: %6.3f ksi(%6.3f%%) (LRFD Eq. C5.9.5.2.3a-1)",
                       ksi(es), Percent(es, fj)));
        ctx.Add(" ");
    }
    // Only a composite deck lists creep, shrinkage and relaxation before the long-term total;
    // otherwise only the table reference is printed.
    if (d.m_bCompositeDeck) {
        ctx.Add("Long-term Losses (LRFD Eq. 5.9.5.3-1)");
        ctx.Add(Format(m ? "   Creep             : %6.2f MPa  (Gamma_h=%6.3f, Gamma_st=%6.3f)"
                         : "   Creep             : %6.3f ksi  (Gamma_h=%6.3f, Gamma_st=%6.3f)",
                       ksi(D[kDetailedCD]), Fin(A[kApproxGammaH]), Fin(A[kApproxGammaSt])));
        ctx.Add(Format(m ? "   Shrinkage         : %6.2f MPa" : "   Shrinkage         : %6.3f ksi",
                       ksi(D[kDetailedSD])));
        ctx.Add(Format(m ? "   Relaxation        : %6.2f MPa  (Final)"
                         : "   Relaxation        : %6.3f ksi  (Final)",
                       ksi(D[kDetailedR2])));
        ctx.Add("                       ---------");
    } else {
        ctx.Add("Long-term Losses (LRFD Table 5.9.5.3-1)");
    }
    ctx.Add(Format(m ? "   Total Long-term:    %6.2f MPa(%6.3f%%)"
                     : "   Total Long-term:    %6.3f ksi(%6.3f%%)",
                   ksi(longTerm), Percent(longTerm, fj)));
    ctx.Add(" ");
    ctx.Add("                       ==========");
    // The elastic loss joins the total only when it was printed above. With a long-term loss of 25
    // and es 14, the total is 39, or 25 when strands are transformed for the dead loads.
    const double total = withElastic ? longTerm + es : longTerm;
    ctx.Add(Format(m ? "Total Loss:            %6.2f MPa(%6.3f%%)"
                     : "Total Loss:            %6.3f ksi(%6.3f%%)",
                   ksi(total), Percent(total, fj)));
}

void WritePretensioningLosses(ReportContext& ctx) {
    // Computed losses go to the writer for their method. Any other loss mode prints the stored
    // totals as user-specified values.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    ctx.Add("Pretensioning Losses @ Midspan");
    ctx.Add("------------------------------");
    // The Standard Specs method and LRFD 3rd share one writer, whose heading picks the text from
    // the design code.
    if (d.m_nLossMode == kLossesComputed) {
        switch (d.m_nLossMethod) {
            case kLossStandardSpecs:
            case kLossLrfd3rd:
                WriteSpecificationMethodLosses(ctx);
                break;
            case kLossLrfd6thDetailed:
                WriteDetailedLosses(ctx);
                break;
            case kLossLrfd6thApproximate:
                WriteApproximateLosses(ctx);
                break;
            default:
                break;  // no method: the heading alone
        }
        // This return keeps the user-specified block from following a computed one.
        return;
    }
    const double* T = d.m_adTotalLoss;
    const double release = Conv(ctx, T[kTotalLossRelease], kKsiToMpa);
    const double releasePct = Fin(T[kTotalLossReleasePercent]);
    ctx.Add("User-Specified Values:");
    // Only the label changes with tendons in use; both forms print the same release entry of the
    // total loss array.
    if (TendonsInUse(d) > 0) {
        ctx.Add(Format(m ? "  Total Loss @ P/T    = %6.3f MPa(%6.3f%%)"
                         : "  Total Loss @ P/T    = %6.3f ksi(%6.3f%%)",
                       release, releasePct));
    } else {
        ctx.Add(Format(m ? "  Total Loss @ Release= %6.3f MPa(%6.3f%%)"
                         : "  Total Loss @ Release= %6.3f ksi(%6.3f%%)",
                       release, releasePct));
    }
    ctx.Add(Format(m ? "  Total Loss @ Final  = %6.3f MPa(%6.3f%%)"
                     : "  Total Loss @ Final  = %6.3f ksi(%6.3f%%)",
                   Conv(ctx, T[kTotalLossFinal], kKsiToMpa), Fin(T[kTotalLossFinalPercent])));
}

void WritePostTensioning(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto ksi = [&](double x) { return Conv(ctx, x, kKsiToMpa); };
    auto in = [&](double x) { return Conv(ctx, x, kInToM); };
    // No tendons gives only the NONE heading; the losses and the stress check are skipped
    // entirely.
    if (TendonsInUse(d) <= 0) {
        ctx.Add("Post-Tensioning Pattern: NONE");
        ctx.Add("-----------------------------");
        return;
    }
    const double* P = d.m_adPtTotalLoss;
    const double* S = d.m_adLossSecondStage;
    const double* FA = d.m_adPtFrictionAnchorSet;

    ctx.Add("Post-Tensioning Pattern:");
    ctx.Add("------------------------");
    // The centroid at each place of the tendon's profile: the girder end and its vertex at
    // mid-length.
    ctx.Add(m ? "                                     CG(m) at"
              : "                                     CG(in) at");
    ctx.Add(m ? "Tendon  Strands  Duct Dia(m)    Beam End  Mid-Length   Z(m)   Stressing End  "
                "Area(mm2)  Pjack(kN)"
              : "Tendon  Strands  Duct Dia(in)    Beam End  Mid-Length  Z(in)  Stressing End  "
                "Area(in2)  Pjack(kip)");
    // The same index t reads the tendon, its area and its jacking force from three separate
    // arrays. Tendons are numbered from 1 in the table.
    const int tendons = TendonsInUse(d);
    for (int t = 0; t < tendons; ++t) {
        const PostTensioningTendon& T = d.m_aTendons[t];
        // The strands take three places ending under "Strands": a tendon holds up to 100.
        ctx.Add(FormatCells(
            m ? "  %2d      %3d       %6.3f       %6.3f      %6.3f   %6.3f         %s       %7.1f"
                "     %6.1f"
              : "  %2d      %3d       %6.2f       %6.2f      %6.2f   %6.2f         %s       %6.2f"
                "     %6.1f",
            t + 1, T.m_nStrands, in(static_cast<double>(T.m_fDuctDiameter)),
            in(T.m_adProfile[kProfileStart][kProfileCg]),
            in(T.m_adProfile[kProfileVertex][kProfileCg]), in(static_cast<double>(T.m_fZ)),
            T.m_strStressingEnd.c_str(),
            Conv(ctx, static_cast<double>(d.m_afTendonArea[t]), kSqInToSqMm),
            Conv(ctx, static_cast<double>(d.m_afTendonJackingForce[t]), kKipToKn)));
    }
    ctx.Add(" ");
    ctx.Add("Nominal PT Pattern Properties:");
    // The PT force is taken at the midspan station.
    ctx.Add(Format(m ? "  Total No. Strands=%3d, Aps=%6.3f mm2, Pj= %6.1f kN"
                     : "  Total No. Strands=%3d, Aps=%6.3f in2, Pj= %6.1f kip",
                   d.m_nPtStrandCount, Conv(ctx, d.m_dPtStrandArea, kSqInToSqMm),
                   Conv(ctx, d.m_adPtForce[kStationMidspan], kKipToKn)));
    // The tendon centroids are read at the left bearing and at midspan. The eccentricity is yb
    // minus the centroid, as for the strands.
    const double cgEnd = d.m_adPtCg[kStationLeftBearing], cgMid = d.m_adPtCg[kStationMidspan];
    // The tendons' centroid at the section's own prints its eccentricity as 0, without a sign.
    ctx.Add(FormatCells(
        m ? "  @Beam End: cg=%6.3f m/ecc=%6.3f m   @Midspan: cg=%6.3f m/ecc=%6.3f m"
          : "  @Beam End: cg=%6.2f in/ecc=%6.2f in   @Midspan: cg=%6.2f in/ecc=%6.2f in",
        in(cgEnd), in(d.m_dSectionYb - cgEnd), in(cgMid), in(d.m_dSectionYb - cgMid)));
    ctx.Add(" ");
    ctx.Add("Post-Tensioning Losses @ Midspan");
    ctx.Add("--------------------------------");

    const bool computed = d.m_nTendonLossMode == kLossesComputed;
    // The computed branch prints a two-column loss table and uses the same heading choice as the
    // pretensioning losses. The other branch prints the stored totals.
    if (computed) {
        ctx.Add(d.DesignCode().IsLrfd() ? "Method: LRFD Specs (3rd edition)"
                                        : "Method: Standard Specs (17th ed.)");
        // The stressing age is the deck casting age less kTendonStressingBeforeDeck, so it always
        // prints that fixed interval before the deck age.
        ctx.Add(Format("Timing: Stressing of Tendons= %2.0f days, Casting of Deck= %2.0f days",
                       Fin(d.m_dAgeAtDeckCasting - kTendonStressingBeforeDeck),
                       Fin(d.m_dAgeAtDeckCasting)));
        ctx.Add("                @PT Stressing        @Final");
        // The loss columns keep their cells; the notes after them are named values.
        if (m) {
            // Anchor set and friction show the same loss in both columns. The wobble coefficient
            // is stored per foot, as the US line prints it, and is divided by kFtToM to match the
            // /m label.
            ctx.Add(FormatCells("Anchor Set           %6.2f MPa     %6.2f MPa   ",
                                ksi(FA[kPtAnchorSetLoss]), ksi(FA[kPtAnchorSetLoss])) +
                    Format("(Seating=%5.1f mm, XA=%5.1f m, Max Loss= %6.2f MPa)",
                           Conv(ctx, d.m_dPtAnchorSet, kInToMm),
                           Conv(ctx, FA[kPtAnchorSetLength], kFtToM), ksi(FA[kPtAnchorageLoss])));
            ctx.Add(FormatCells("Friction             %6.2f MPa     %6.2f MPa   ",
                                ksi(FA[kPtFrictionLoss]), ksi(FA[kPtFrictionLoss])) +
                    Format("(K= %7.5f/m, u=%6.3f, a= %6.4f rad)", Fin(d.m_dPtWobbleK / kFtToM),
                           Fin(d.m_dPtFrictionMu), Fin(FA[kPtAngleChange])));
        } else {
            ctx.Add(FormatCells("Anchor Set           %6.3f ksi     %6.3f ksi   ",
                                Fin(FA[kPtAnchorSetLoss]), Fin(FA[kPtAnchorSetLoss])) +
                    Format("(Seating= %6.3f in, XA=%5.1f ft, Max Loss= %6.3f ksi)",
                           Fin(d.m_dPtAnchorSet), Fin(FA[kPtAnchorSetLength]),
                           Fin(FA[kPtAnchorageLoss])));
            ctx.Add(FormatCells("Friction             %6.3f ksi     %6.3f ksi   ",
                                Fin(FA[kPtFrictionLoss]), Fin(FA[kPtFrictionLoss])) +
                    Format("(K= %7.5f/ft, u=%6.3f, a= %6.4f rad)", Fin(d.m_dPtWobbleK),
                           Fin(d.m_dPtFrictionMu), Fin(FA[kPtAngleChange])));
        }
        // Elastic shortening from the tendons fills both columns; the fcgp note comes from the
        // second-stage array.
        ctx.Add(
            FormatCells(m ? "Elastic Shortening   %6.2f MPa     %6.2f MPa   "
                          : "Elastic Shortening   %6.3f ksi     %6.3f ksi   ",
                        ksi(S[kSecondStageTendonEs]), ksi(S[kSecondStageTendonEs])) +
            Format(m ? "(fcgp= %6.2f MPa)" : "(fcgp= %6.3f ksi)", ksi(S[kSecondStageTendonFcgp])));
        // Relaxation, shrinkage and creep are final-only, so they fill just the second column.
        ctx.Add(FormatCells(m ? "Steel Relaxation                    %6.2f MPa"
                              : "Steel Relaxation                    %6.3f ksi",
                            ksi(S[kSecondStageTendonRe])));
        ctx.Add(FormatCells(m ? "Shrinkage                           %6.2f MPa   "
                              : "Shrinkage                           %6.3f ksi   ",
                            ksi(S[kSecondStageTendonSh])) +
                Format("(H=%3.0f%%)", Fin(d.m_dRelativeHumidity)));
        ctx.Add(
            FormatCells(m ? "Concrete Creep                      %6.2f MPa   "
                          : "Concrete Creep                      %6.3f ksi   ",
                        ksi(S[kSecondStageTendonCr])) +
            Format(m ? "(fcdp= %6.2f MPa)" : "(fcdp= %6.3f ksi)", ksi(S[kSecondStageMinusDfcdpt])));
        ctx.Add("                     ----------     ----------");
        if (m) {
            ctx.Add(FormatCells("Total Loss=          %6.2f MPa     %6.2f MPa",
                                ksi(P[kPtLossStage]), ksi(P[kPtLossFinal])));
        } else {
            // Shares of the tendon jacking stress; a design whose tendons carry no jacking stress
            // has no share to show.
            ctx.Add(FormatCells("Total Loss=          %6.3f ksi     %6.3f ksi   ",
                                Fin(P[kPtLossStage]), Fin(P[kPtLossFinal])) +
                    Format("(%5.2f%%, %5.2f%%)", Percent(P[kPtLossStage], P[kPtJackingStress]),
                           Percent(P[kPtLossFinal], P[kPtJackingStress])));
        }
    } else {
        // The metric form prints the stage and final losses only. The US form follows each with
        // the stored specified percentages, which are not computed from the losses.
        ctx.Add("User-Specified Values:");
        if (m) {
            ctx.Add(Format("  Total Loss @ Release= %6.2f MPa", ksi(P[kPtLossStage])));
            ctx.Add(Format("  Total Loss @ Final  = %6.2f MPa", ksi(P[kPtLossFinal])));
        } else {
            ctx.Add(Format("  Total Loss @ Release= %6.3f ksi(%5.2f%%)", Fin(P[kPtLossStage]),
                           Fin(d.m_dPTSpecifiedReleaseLoss)));
            ctx.Add(Format("  Total Loss @ Final  = %6.3f ksi(%5.2f%%)", Fin(P[kPtLossFinal]),
                           Fin(d.m_dPTSpecifiedFinalLoss)));
        }
    }
    // The stress check follows either branch; it writes nothing when JudgeTendonStresses does not
    // mark the tendons as checked.
    WriteTendonStressCheck(ctx);
}

void WriteMildReinforcement(ReportContext& ctx) {
    // Rebar rows are printed when the girder or the deck has any; stirrups are printed when there
    // are zones. Each part that is written ends with a blank line.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // The deck's rows are a composite deck's only.
    const int deckRows = DeckBarRowsInUse(d);
    // The metric heading omits the section title and underline that the US form writes.
    if (d.m_nGirderRebarRowCount != 0 || deckRows != 0) {
        if (m) {
            ctx.Add("Longitudinal Reinforcing (rebar):");
            ctx.Add("         Qty  Bar Size    Ht.(m)     Start(m)    End(m)  Nominal Area(mm2)");
        } else {
            ctx.Add("Non-Prestressed (Mild) Reinforcement:");
            ctx.Add("------------------------------------");
            ctx.Add("Logitudinal Reinforcing (rebar):");
            ctx.Add("         Qty  Bar Size   Ht.(in)    Start(ft)   End(ft)  Nominal Area(in2)");
        }
        WriteRebarRows(ctx, d.m_adGirderRebarRows, d.m_nGirderRebarRowCount, "In Beam:");
        WriteRebarRows(ctx, d.m_adDeckRebarRows, deckRows, "In Deck:");
        ctx.Add(" ");
    }
    // With no stirrup zones, nothing more is written, not even the trailing blank line.
    if (d.m_nStirrupZoneCount == 0) return;
    // The heading is either the laid-out stirrup form or the steel-area form; both are followed by
    // the same zone row writer.
    if (d.m_bStirrupLayout) {
        ctx.Add(Format("Transverse Reinforcement (stirrups): (No. legs:%2d)", d.m_nStirrupLegs));
        if (m) {
            ctx.Add("--------------------------------------------------");
            ctx.Add(
                "Zone    Gap(m)  Bar Size  No. Spaces @ Spacing(mm)   Zone End(m)  Area(mm2/mm)");
        } else {
            ctx.Add("----------------------------------------------");
            ctx.Add(
                "Zone   Gap(ft)  Bar Size  No. Spaces @ Spacing(in)  Zone End(ft)  Area(in2/ft)");
        }
    } else {
        ctx.Add("Transverse Reinforcement (steel area):");
        ctx.Add("--------------------------------------");
        ctx.Add(m ? "Zone   Area(mm2/mm)   Length(m)    Start(m)    End(m)"
                  : "Zone   Area(in2/ft)   Length(ft)   Start(ft)   End(ft)");
    }
    WriteStirrupZoneRows(ctx);
    ctx.Add(" ");
}

void WriteAnalysisOptions(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    // Only a flag of exactly 1 prints the positive wording; 0, 2 or any other value prints "Do Not
    // ".
    auto doNot = [](int flag) { return flag == 1 ? "" : "Do Not "; };
    // "No Loads" also covers kTransformNone and any mode value not matched by the switch.
    const char* transform = "No Loads";
    switch (d.m_nTransformStrandsMode) {
        case kTransformLiveLoad:
            transform = "Live Load";
            break;
        case kTransformAll:
            transform = "All Loads";
            break;
        case kTransformAllButLiveLoad:
            transform = "All but LL";
            break;
        default:
            break;
    }
    // Any effective-width method other than Caltrans or user-assigned prints as AASHTO.
    const char* width = d.m_nEffWidthMethod == kEffWidthCaltrans ? "Caltrans"
                        : d.m_nEffWidthMethod == kEffWidthUser   ? "User Asgn."
                                                                 : "AASHTO";
    ctx.Add("Analysis Options:");
    ctx.Add("----------------");
    ctx.Add(Format("Section Props  : Transform Strand for %s, Compute Effective Deck Width by %s",
                   transform, width));
    ctx.Add(Format("Load Combos    : %sInclude Strength II, %sUse Service Combo I",
                   doNot(d.m_bIncludeStrengthII), doNot(d.m_bServiceComboI)));
    ctx.Add(Format("Shear Design   : %sEvaluate Vc as Reinforced, %sUse All Steel for Dv",
                   doNot(d.m_bVcQuarterPtsReinforced), doNot(d.m_bDvAllSteel)));
    // Every negative-moment section is reinforced concrete (FlexurePhiRuleOf), whatever the
    // design's old option of it holds.
    ctx.Add("Strength Design: Treat Interior Piers as Reinforced");
    ctx.Add(Format("Live Load      : %sCheck Single Lane Loading, %sCheck Lowboy",
                   doNot(d.m_bCheckSingleLane), doNot(d.m_bCheckLowboy)));
    ctx.Add(Format("                 %sAdjust Moment DF With Skew, %sIncrease Double Truck Loads",
                   doNot(d.m_bSkewAdjustMomentDf), doNot(d.m_bIncreasedDoubleTruck)));
    ctx.Add(
        Format("                 %sUse Fatigue 1 Truck Instead Of HL-93 for Fatigue Stress Check",
               doNot(d.m_bFatigueOneTruck)));
}

}  // namespace

void WriteTendonStressCheck(ReportContext& ctx) {
    using namespace long_input;
    const CKordelDoc& d = ctx.doc;
    // The check stands with the tendon losses computed: their stresses along the girder.
    const TendonStressJudgement check = JudgeTendonStresses(d);
    if (!check.checked) return;
    const bool m = ctx.metric;
    auto ksi = [&](double x) { return Conv(ctx, x, kKsiToMpa); };
    ctx.Add(" ");
    ctx.Add(m ? "PT Tendon Stress Check,MPa (actual stress/allowable stress):"
              : "PT Tendon Stress Check,ksi (actual stress/allowable stress):");
    // Each stress, its mark ("*" past its limit, else a blank: the pairs keep their places) and
    // its limit.
    const auto pair = [&](int place) {
        const JudgedTendonStress& p = check.place[place];
        // A blank takes the mark's place when the limit is not passed. This keeps each
        // stress/limit pair the same width whether or not it is flagged.
        const char* mark = p.past ? ctx.strAsteriskMark.c_str() : " ";
        return Format("%5.1f%s/%5.1f", ksi(p.stress), mark, ksi(p.limit));
    };
    // The pull is printed as a percent of fpy or fpu according to the jacking basis; a value of
    // 0.8 prints as 80.000%.
    const double pull = Fin(100.0 * d.m_dPtJackingFraction);
    if (check.place[kTendonBeforeSeating].judged) {
        // pair returns a string by value, and its c_str() is used within the same full expression,
        // so the temporary is still alive while Format reads it.
        ctx.Add(Format("  Before Seating: %s  (Pull=%6.3f%% of %s)",
                       pair(kTendonBeforeSeating).c_str(), pull,
                       d.m_nPTJackingBasis == kJackingOfFpy ? "fpy" : "fpu"));
    }
    ctx.Add(Format("  After Seating : L End: @anchorage: %s, @end of anchor zone: %s",
                   pair(kTendonLeftAnchorage).c_str(), pair(kTendonLeftAnchorZoneEnd).c_str()));
    ctx.Add(Format("                : R End: @anchorage: %s, @end of anchor zone: %s",
                   pair(kTendonRightAnchorage).c_str(), pair(kTendonRightAnchorZoneEnd).c_str()));
    ctx.Add(Format("  At Final      : %s", pair(kTendonAtFinal).c_str()));
}

void WritePrestressInputBlock(ReportContext& ctx) {
    // Nothing is written unless the input data switch is on. The order is fixed: the strand
    // pattern (which starts a new page), the pretensioning losses, post-tensioning, mild steel,
    // then the analysis options, with blank lines after the losses and post-tensioning.
    if (!ctx.switches.inputData) return;
    WriteStrandPattern(ctx);
    WritePretensioningLosses(ctx);
    ctx.Add(" ");
    WritePostTensioning(ctx);
    ctx.Add(" ");
    WriteMildReinforcement(ctx);
    WriteAnalysisOptions(ctx);
}

}  // namespace kordel
