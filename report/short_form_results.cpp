// Short form: strand pattern, reinforcement, release and final stresses, camber, vertical shear,
// the anchorage zone, interface shear and flexure. The report formats what the analysis stored;
// the metric form multiplies the stored US value at print time and marks by the US values.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/flexural_strength.h"
#include "engine/checks/service_checks.h"
#include "engine/checks/vertical_shear.h"
#include "engine/core/aashto_stress_limits.h"
#include "engine/core/moment_sign.h"
#include "platform/text_format.h"
#include "report/long_input_common.h"
#include "report/short_form_common.h"
#include "report/stress_cells.h"
#include "report/text_report.h"

namespace kordel {
namespace {

using namespace short_form;

/// Collects the entries of a repeated item and writes them `perLine` to a line; each line starts
/// with two blanks.
class EntryLines {
  public:
    EntryLines(ReportContext& ctx, int perLine) : m_ctx(ctx), m_perLine(perLine) {}

    void Append(const std::string& entry) {
        m_line += entry;
        if (++m_count == m_perLine) {
            m_ctx.Add(m_line);
            m_line = kStart;
            m_count = 0;
        }
    }
    /// Writes the open line, also when it holds no entry.
    void Flush() { m_ctx.Add(m_line); }
    /// Writes the open line only when it holds an entry.
    void FlushIfAny() {
        if (m_count > 0) m_ctx.Add(m_line);
    }

  private:
    static constexpr const char* kStart = "  ";
    ReportContext& m_ctx;
    int m_perLine;
    int m_count = 0;
    std::string m_line = kStart;
};

/// A row of numbers separated by one blank, after an optional label; a mark character takes the
/// place of the blank before the next number. A number right after the label or a mark keeps a
/// blank before it within its width (a value that would fill it takes fewer decimals); one that
/// opens the line needs none.
class NumberRow {
  public:
    explicit NumberRow(std::string label = "") : m_text(std::move(label)) {}

    void Num(int width, int decimals, double value) { NumIf(true, width, decimals, value); }
    /// A number where `inUse`, else "--" in its width (IfInUse).
    void NumIf(bool inUse, int width, int decimals, double value) {
        const double shown = IfInUse(inUse, Fin(value));
        if (m_glued && !m_text.empty()) {
            m_text += SpacedNum(shown, width, decimals);
        } else {
            if (!m_glued) m_text += ' ';
            AppendFormatCells(m_text, "%*.*f", width, decimals, shown);
        }
        m_glued = false;
    }
    void Mark(char c) {
        m_text += c;
        m_glued = true;
    }
    const std::string& Text() const { return m_text; }

  private:
    std::string m_text;
    bool m_glued = true;
};

// ---- Notes of the long form's marks ----------------------------------------------------------

/// A location along the girder, `ft` from its left end, as a note gives it: "103.00 ft", or
/// "31.394 m" in the metric form.
std::string PlaceText(const ReportContext& ctx, double ft) {
    return ctx.metric ? FormatCells("%.3f m", ft * kFtToM) : FormatCells("%.2f ft", ft);
}

/// The opening of a note that names what the long form marks of a check and this form does not
/// print: "Note: The long form marks <marked> of <judged> <places> of <check>", the places' noun
/// in the singular for one ("1 of 1 factor of safety").
std::string LongFormMarksLead(int marked, int judged, const char* place, const char* places,
                              const std::string& check) {
    return Format("Note: The long form marks %d of %s of %s", marked,
                  Counted(judged, place, places).c_str(), check.c_str());
}

/// The note after this form's table of a check (or where it would stand) that names what the
/// long form marks of it and this form does not print, with asterisks on: LongFormMarksLead,
/// then ", the worst <worst>.". Nothing where it marks none.
void AddLongFormMarkNote(ReportContext& ctx, int marked, int judged, const char* place,
                         const char* places, const std::string& check, const std::string& worst) {
    if (ctx.doc.m_bShowAsterisks == 0 || marked == 0) return;
    ctx.Add(LongFormMarksLead(marked, judged, place, places, check) + ", the worst " + worst + ".");
}

/// A stress as a note names it: its value and mark, then its unit ("2.794* ksi", "19.264* MPa").
std::string MarkedStressText(const ReportContext& ctx, double ksi, char mark) {
    return ctx.metric ? FormatCells("%.3f%c MPa", ksi * kKsiToMpa, mark)
                      : FormatCells("%.3f%c ksi", ksi, mark);
}

// ---- Strand pattern ------------------------------------------------------------------------

void WriteStrandPattern(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double ft = m ? kFtToM : 1.0;
    const double in = m ? kInToM : 1.0;

    ctx.Add(m ? "STRAND PATTERN: (No. @ Elev.(m))" : "STRAND PATTERN:");
    // A force entry stands for the pattern: its rows and groups are out of use.
    const bool pattern = d.m_nPretensionEntryMode == kEntryStrandPattern;
    auto rowEntry = [&](double count, double elevation) {
        return m ? Format(" %2.0f@%5.3f", Fin(count), Fin(elevation * kInToM))
                 : Format(" %2.0f@%4.2f", Fin(count), Fin(elevation));
    };
    const double eccEnd = d.m_dSectionYb - d.m_dStrandCgEnd;
    const double eccMid = d.m_dSectionYb - d.m_dStrandCgMid;

    if (pattern) {
        // The pattern's levels are the template's rows: a row beyond them is none.
        const int rows = ClampCount(d.m_nTemplateRowCount, kMaxTemplateRows);
        ctx.Add("Straight Strands:");
        {
            EntryLines lines(ctx, 8);
            for (int r = 0; r < rows; ++r) {
                const StrandPatternRow& row = d.m_aEndRows[r];
                if (row[kRowStraightCount] != 0) {
                    lines.Append(rowEntry(row[kRowStraightCount], row[kRowStraightElevation]));
                }
            }
            lines.Flush();
        }
        if (d.m_nDrapedStrandRows != 0) {
            ctx.Add(Format(m ? "Draped Strands: (drape point:%7.3f m (%5.3fL))"
                             : "Draped Strands: (drape point:%7.3f ft (%5.3fL))",
                           Fin(d.m_adStationX[kStationLeftDrape] * ft),
                           Fin(DrapeFractionInUse(d))));
            ctx.Add("  @ beam end:");
            {
                // The draped strands at the girder end sit at the row's draped elevation, the
                // one the strand groups are built from.
                EntryLines lines(ctx, 8);
                for (int r = 0; r < rows; ++r) {
                    const StrandPatternRow& row = d.m_aEndRows[r];
                    if (row[kRowDrapedCount] != 0) {
                        lines.Append(rowEntry(row[kRowDrapedCount], row[kRowDrapedElevation]));
                    }
                }
                lines.Flush();
            }
            ctx.Add("  @ drape point:");
            {
                EntryLines lines(ctx, 8);
                for (int r = 0; r < rows; ++r) {
                    const StrandPatternRow& row = d.m_aDrapeRows[r];
                    if (row[kRowDrapedCount] != 0) {
                        lines.Append(rowEntry(row[kRowDrapedCount], row[kRowDrapedElevation]));
                    }
                }
                lines.Flush();
            }
            ctx.Add("Hold-Down Forces:");
            ctx.Add(Format(m ? "  Force =%7.3f kN" : "  Force =%7.3f kip",
                           Fin(d.m_adHoldDownSummary[kHoldDownForce] * (m ? kKipToKn : 1.0))));
            if (DrapeFractionInUse(d) == 0.5) {
                ctx.Add(Format(m ? "  Loc1=%7.3f m" : "  Loc1=%7.3f ft",
                               Fin(d.m_adHoldDownSummary[kHoldDownFirstPoint] * ft)));
            } else {
                ctx.Add(
                    Format(m ? "  Loc1=%7.3f m, Loc2=%7.3f m" : "  Loc1=%7.3f ft, Loc2=%7.3f ft",
                           Fin(d.m_adHoldDownSummary[kHoldDownFirstPoint] * ft),
                           Fin(d.m_adHoldDownSummary[kHoldDownSecondPoint] * ft)));
            }
        }

        if (d.m_anDebondFlags[kDebondFlagEnd] == 0 && d.m_anDebondFlags[kDebondFlagMid] == 0) {
            ctx.Add("Debonding: NONE");
        } else {
            ctx.Add(m ? "Debonding: (Format: no. @ height end/height mid (m) for distance (m))"
                      : "Debonding: (Format: no. @ height end/height mid (in) for distance (ft))");
            const int groups = ClampCount(d.m_nStrandGroupCount, kMaxStrandGroups);
            auto debondLines = [&](const char* heading, int lengthValue) {
                ctx.Add(heading);
                EntryLines lines(ctx, 3);
                for (int g = 0; g < groups; ++g) {
                    const StrandGroup& G = d.m_aStrandGroup[g];
                    if (G[lengthValue] != 0)
                        lines.Append(long_input::DebondEntry(ctx, G, lengthValue));
                }
                lines.FlushIfAny();
            };
            if (d.m_anDebondFlags[kDebondFlagEnd] != 0) {
                debondLines("  end:", kGroupDebondEnd);
                // The rules of debonding as the long form marks them.
                ctx.Add(long_input::EndDebondingSummaryLine(ctx));
            }
            if (d.m_anDebondFlags[kDebondFlagMid] != 0) debondLines("  mid:", kGroupDebondMid);
        }

        ctx.Add("Nominal Pattern Properties:");
        if (m) {
            ctx.Add(
                Format("  Total No.=%3d, Aps=%6.1f mm2, Pull=%5.3f%%, fj=%6.1f MPa, Pj=%6.1f kN, "
                       "Pr=%6.1f kN, Pf=%6.1f kN",
                       d.m_nStrandCount, Fin(d.m_dStrandArea * kSqInToSqMm),
                       Fin(100.0 * d.m_dPullFraction), Fin(d.m_dStrandStressJacking * kKsiToMpa),
                       Fin(d.m_adStrandForceSummary[kSummaryJackingForce] * kKipToKn),
                       Fin(d.m_adStrandForceSummary[kSummaryReleaseForce] * kKipToKn),
                       Fin(d.m_adStrandStressFinal[kFinalStrandForce] * kKipToKn)));
            ctx.Add(FormatCells(
                "  @Beam End: cg=%6.3f m/ecc=%6.3f m   @Drape Point: cg=%6.3f m/ecc=%6.3f m",
                Fin(d.m_dStrandCgEnd * in), Fin(eccEnd * in), Fin(d.m_dStrandCgMid * in),
                Fin(eccMid * in)));
        } else {
            ctx.Add(Format(
                "  Total No.=%3d, Aps=%6.3f in2, Pull=%5.3f%%, fj=%6.1f ksi, Pj=%6.1f kip, "
                "Pr=%6.1f kip, Pf=%6.1f kip",
                d.m_nStrandCount, Fin(d.m_dStrandArea), Fin(100.0 * d.m_dPullFraction),
                Fin(d.m_dStrandStressJacking), Fin(d.m_adStrandForceSummary[kSummaryJackingForce]),
                Fin(d.m_adStrandForceSummary[kSummaryReleaseForce]),
                Fin(d.m_adStrandStressFinal[kFinalStrandForce])));
            ctx.Add(FormatCells(
                "  @Beam End: cg=%6.2f in/ecc=%6.2f in   @Drape Point: cg=%6.2f in/ecc=%6.2f in",
                Fin(d.m_dStrandCgEnd), Fin(eccEnd), Fin(d.m_dStrandCgMid), Fin(eccMid)));
            ctx.Add(Format(
                "Total Prestress Losses: @release=%6.3f ksi(%6.3f%%)  @final=%6.3f ksi(%6.3f%%)",
                Fin(d.m_adTotalLoss[kTotalLossRelease]),
                Fin(d.m_adTotalLoss[kTotalLossReleasePercent]),
                Fin(d.m_adTotalLoss[kTotalLossFinal]),
                Fin(d.m_adTotalLoss[kTotalLossFinalPercent])));
        }
        return;
    }

    ctx.Add(
        "Method: Prestressing specified as total jacking force and CG @ Beam End, CG @ Drape "
        "Point");
    const double force = m ? kKipToKn : 1.0;
    ctx.Add(Format(
        m ? "Pj=%6.1f kN, Pr=%6.1f kN, Pf=%6.1f kN  Aps=%6.1f mm2, Pull=%5.3f%%, fj=%6.1f MPa, "
          : "Pj=%6.1f kip, Pr=%6.1f kip, Pf=%6.1f kip  Aps=%6.3f in2, Pull=%5.3f%%, fj=%6.1f ksi, ",
        Fin(d.m_adStrandForceSummary[kSummaryJackingForce] * force),
        Fin(d.m_adStrandForceSummary[kSummaryReleaseForce] * force),
        Fin(d.m_adStrandStressFinal[kFinalStrandForce] * force),
        Fin(d.m_dStrandArea * (m ? kSqInToSqMm : 1.0)), Fin(100.0 * d.m_dPullFraction),
        Fin(d.m_dStrandStressJacking * (m ? kKsiToMpa : 1.0))));
    ctx.Add(FormatCells(
        m ? "@Beam End: cg=%6.3f m/ecc=%6.3f m   @Drape Point: cg=%6.3f m/ecc=%6.3f m"
          : "@Beam End: cg=%6.2f in/ecc=%6.2f in   @Drape Point: cg=%6.2f in/ecc=%6.2f in",
        Fin(d.m_dStrandCgEnd * in), Fin(eccEnd * in), Fin(d.m_dStrandCgMid * in),
        Fin(eccMid * in)));
    ctx.Add(" ");
}

// ---- Mild reinforcement --------------------------------------------------------------------

void WriteLongitudinalRebar(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // The deck's rows are a composite deck's only.
    const int deckRows = DeckBarRowsInUse(d);
    if (d.m_nGirderRebarRowCount == 0 && deckRows == 0) return;

    ctx.Add("LONGITUDINAL REINFORCING (REBAR):");
    ctx.Add(m ? "         Qty  Bar Size    Ht.(m)     Start(m)    End(m)  Nominal Area(mm2)"
              : "         Qty  Bar Size   Ht.(in)    Start(ft)   End(ft)  Nominal Area(in2)");
    long_input::WriteRebarRows(ctx, d.m_adGirderRebarRows, d.m_nGirderRebarRowCount, "In Beam:");
    long_input::WriteRebarRows(ctx, d.m_adDeckRebarRows, deckRows, "In Deck:");
}

void WriteTransverseRebar(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    if (d.m_nStirrupZoneCount == 0) return;
    if (d.m_bStirrupLayout) {
        ctx.Add(Format("TRANSVERSE REINFORCEMENT (STIRRUPS): (No. legs:%2d)", d.m_nStirrupLegs));
        ctx.Add(
            m ? "Zone    Gap(m)  Bar Size  No. Spaces @ Spacing(mm)   Zone End(m)  Area(mm2/mm)"
              : "Zone   Gap(ft)  Bar Size  No. Spaces @ Spacing(in)  Zone End(ft)  Area(in2/ft)");
    } else {
        ctx.Add("TRANSVERSE REINFORCEMENT (STEEL AREA)");
        ctx.Add(m ? "Zone   Area(mm2/mm)   Length(m)    Start(m)    End(m)"
                  : "Zone   Area(in2/ft)   Length(ft)   Start(ft)   End(ft)");
    }
    long_input::WriteStirrupZoneRows(ctx);
}

// ---- Service stresses ----------------------------------------------------------------------

/// The station line of a stress table over `columns`.
void AddStressLocations(ReportContext& ctx, const StressColumns& columns) {
    const CKordelDoc& d = ctx.doc;
    std::string line = ctx.metric ? "Loc(m)   " : "Loc(ft)  ";
    const double ft = ctx.metric ? kFtToM : 1.0;
    const int decimals = ctx.metric ? 3 : 2;
    // Two blanks before the wide columns, one before the narrow ones.
    for (const StressColumn& c : columns) {
        if (&c != columns.begin()) line += NarrowStressColumn(c) ? " " : "  ";
        AppendFormatCells(line, "%6.*f", decimals, Fin(d.m_adStationX[c.station] * ft));
    }
    ctx.Add(std::move(line));
}

/// A stress row over `columns`: the label, then each value of the judged row with the long
/// form's mark ('*', or '#' for a release tension beyond even the limit with bonded
/// reinforcement) when asterisks are on.
void AddStressRow(ReportContext& ctx, const StressColumns& columns, const char* label,
                  const StressRowJudgement& row) {
    const bool marks = ctx.doc.m_bShowAsterisks != 0;
    const double ksi = ctx.metric ? kKsiToMpa : 1.0;
    std::string line = label;
    for (int c = 0; c < columns.count; ++c) {
        const double f = row.cell[c].stress;
        // Each value keeps a blank before it, after the label and after the mark before it.
        line += NarrowStressColumn(columns.column[c]) ? SpacedNum(Fin(f * ksi), 6, 2)
                                                      : SpacedNum(Fin(f * ksi), 7, 3);
        line += marks ? row.cell[c].mark : ' ';
    }
    ctx.Add(std::move(line));
}

/// The judged row `r` of `marks` under the label the long form gives it.
void AddStressRow(ReportContext& ctx, const ServiceStressJudgement& marks, int r) {
    AddStressRow(ctx, marks.ColumnsOf(r), StressRowLabel(ctx.doc, r), marks.row[r]);
}

/// The deck-stress row "P+Pm  d:" over `columns`: values separated by one blank, never marked.
void AddDeckStressRow(ReportContext& ctx, const StressColumns& columns, int combination) {
    const CKordelDoc& d = ctx.doc;
    const double ksi = ctx.metric ? kKsiToMpa : 1.0;
    NumberRow row("P+Pm  d:");
    for (const StressColumn& c : columns) {
        const double f = d.m_aServiceStress[c.station][combination][kServiceDeckTop];
        if (NarrowStressColumn(c)) {
            row.Num(6, 2, f * ksi);
        } else {
            row.Num(7, 3, f * ksi);
        }
    }
    ctx.Add(row.Text());
}

/// The heading of a short-form stress table over `columns`: each name over its value, the narrow
/// columns' too.
std::string StressHeading(const StressColumns& columns) {
    std::string line = "        ";
    for (const StressColumn& c : columns) {
        if (&c != columns.begin()) line += ' ';  // the mark of the column before
        AppendFormatCells(line, "%*s", NarrowStressColumn(c) ? 6 : 7, c.name);
    }
    return line;
}

void WriteReleaseStresses(ReportContext& ctx, const ServiceStressJudgement& marks) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double ksi = m ? kKsiToMpa : 1.0;
    const StressColumns& columns = marks.releaseColumns;
    // The girder's first stresses are named for the stage they are of: a post-tensioned girder
    // with tendons is first stressed at post-tensioning, as the long form's table says.
    const bool postTensioning = FirstStressedAtPostTensioning(d);
    if (m) {
        ctx.Add(FormatCells(
            postTensioning ? "POST-TENSIONING STRESSES (Allowable: tens=%6.3f, comp=%6.3f) (MPa)"
                           : "RELEASE STRESSES (Allowable: tens=%6.3f, comp=%6.3f) (MPa)",
            Fin(d.m_dAllowReleaseTension * ksi), Fin(d.m_dAllowReleaseCompression * ksi)));
    } else {
        ctx.Add(FormatCells(
            postTensioning ? "POST-TENSIONING STRESSES (Allowable: tens=%6.3f ksi, comp=%6.3f ksi)"
                           : "RELEASE STRESSES (Allowable: tens=%6.3f ksi, comp=%6.3f ksi)",
            Fin(d.m_dAllowReleaseTension * ksi), Fin(d.m_dAllowReleaseCompression * ksi)));
    }
    ctx.Add(StressHeading(columns) + "   ");
    AddStressLocations(ctx, columns);
    AddStressRow(ctx, marks, kRowReleaseTop);
    AddStressRow(ctx, marks, kRowReleaseBottom);
    if (d.m_bReleaseTensionSteelRequired) {
        if (m) ctx.Add(" ");
        std::string line = m ? "Astt,mm2" : "Astt,in2";
        for (const StressColumn& c : columns) {
            const double as = d.m_adReleaseTensionSteel[c.station];
            const bool narrow = NarrowStressColumn(c);
            if (!(as > 0)) {
                line += narrow ? "    -- " : "     -- ";
            } else {
                AppendRowCell(line, narrow ? 6 : 7, m ? 1 : (narrow ? 2 : 3),
                              Fin(as * (m ? kSqInToSqMm : 1.0)));
                line += ' ';
            }
        }
        ctx.Add(std::move(line));
    }
    // The tendons' own stresses against their limits, marked as the long form marks them.
    WriteTendonStressCheck(ctx);
}

/// The note of the stresses of the stripping cases the long form marks (where they hold the
/// stresses at release): how many of them fail, with the worst, and how many are top tensions
/// that need the bonded reinforcement (Astt) the long form sizes there, with the largest of it.
/// Where both are marked, the counts in the girder summary's words ("20 failing, 16 tensions
/// need Astt"), then a note of the worst and the largest Astt.
void AddStrippingNote(ReportContext& ctx) {
    const HandlingMarks m = HandlingStageMarks(ctx.doc, HandlingStage::kStripping);
    const int marked = m.stressesMarked + m.bondedSteel;
    if (ctx.doc.m_bShowAsterisks == 0 || marked == 0) return;
    const auto at = [&ctx](const char* column, double ft, int k) {
        return Format("%s (%s), Case %c", column, PlaceText(ctx, ft).c_str(),
                      static_cast<char>('A' + std::max(k, 0)));
    };
    const std::string failing = Format("%d failing", m.stressesMarked);
    const std::string tensions = Counted(m.bondedSteel, "tension needs Astt", "tensions need Astt");
    const std::string worst = MarkedStressText(ctx, m.worstStress, m.worstMark) + " at " +
                              at(m.worstColumn, m.worstAt, m.worstCase);
    const std::string steel = (ctx.metric ? FormatCells("%.1f mm2", m.steelArea * kSqInToSqMm)
                                          : FormatCells("%.3f in2", m.steelArea)) +
                              " at " + at(m.steelColumn, m.steelAt, m.steelCase);
    const std::string lead =
        LongFormMarksLead(marked, m.stressCells, "stress", "stresses", "the stripping cases") +
        ": ";
    if (m.bondedSteel == 0) {
        ctx.Add(lead + failing + ", the worst " + worst + ".");
    } else if (m.stressesMarked == 0) {
        ctx.Add(lead + tensions + ", the largest " + steel + ".");
    } else {
        ctx.Add(lead + failing + ", " + tensions + ".");
        ctx.Add("Note: The worst stripping stress is " + worst + "; the largest Astt " + steel +
                ".");
    }
}

/// The notes of the checks of the girder before it reaches the bridge that the long form prints
/// and marks and this form does not print: the stresses of the stripping cases (where they hold
/// the stresses at release), and the stresses, strength rows and factors of safety of lifting
/// and shipping (where handling is checked), each with the count of its marks (HandlingStageMarks)
/// and its worst, every marked factor named.
void AddHandlingNotes(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    if (StrippingTableHoldsRelease(d)) AddStrippingNote(ctx);
    if (d.m_bCheckHandling != 1) return;
    for (const HandlingStage stage : {HandlingStage::kLifting, HandlingStage::kShipping}) {
        const bool lifting = stage == HandlingStage::kLifting;
        const char* check = lifting ? "the lifting check" : "the shipping check";
        const HandlingMarks m = HandlingStageMarks(d, stage);
        const double impact = lifting ? d.m_dImpactHandling : d.m_dImpactShipping;  // %
        const auto impactText = [impact](int dir) {
            return FormatCells("(%c%.2f%% Impact)", dir == kImpactDown ? '+' : '-', impact);
        };
        AddLongFormMarkNote(ctx, m.stressesMarked, m.stressCells, "stress", "stresses", check,
                            MarkedStressText(ctx, m.worstStress, m.worstMark) + " at " +
                                m.worstColumn + " (" + PlaceText(ctx, m.worstAt) + "), " +
                                impactText(m.worstCase));
        const std::string ratio = FormatCells("Mr/Mu %.2f", m.worstRowMrMu);
        AddLongFormMarkNote(
            ctx, m.strengthMarked, m.strengthRows, "strength row", "strength rows", check,
            Format("%s at %s %s", ratio.c_str(), PlaceText(ctx, m.worstRowAt).c_str(),
                   impactText(m.worstRowCase).c_str()));
        if (d.m_bShowAsterisks == 0 || m.factorsMarked == 0) continue;
        // Each factor marked, by its line's label: two factors are two checks.
        std::string factors;
        for (int i = 0; i < m.factorsMarked; ++i) {
            const StabilityFactor& f = m.factorMarked[i];
            factors +=
                FormatCells("%s%s %.3f* (min %.1f)", i > 0 ? ", " : "", f.kind, f.fs, f.least);
        }
        ctx.Add(LongFormMarksLead(m.factorsMarked, m.factors, "factor of safety",
                                  "factors of safety",
                                  lifting ? "the lifting stability" : "the shipping stability") +
                ": " + factors + ".");
    }
}

void WriteFinalStresses(ReportContext& ctx, const ServiceStressJudgement& marks) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double ksi = m ? kKsiToMpa : 1.0;
    ctx.Add(FormatCells(
        m ? "FINAL STRESSES (tens=%6.3f, comp:prm=%6.3f, 0.5prm+LL=%6.3f, prm+LL=%6.3f) (MPa)%s"
          : "FINAL STRESSES (tens=%6.3f ksi, comp:prm=%6.3f ksi, 0.5prm+LL=%6.3f ksi, "
            "prm+LL=%6.3f ksi)%s",
        Fin(d.m_dAllowFinalTensionAllLoads * ksi), Fin(d.m_dAllowFinalCompressionPermanent * ksi),
        Fin(d.m_dAllowFinalCompressionHalfPermanentLL * ksi),
        Fin(d.m_dAllowFinalCompressionAllLoads * ksi), kFinalTensionNote));
    const StressColumns& columns = marks.finalColumns;
    ctx.Add(StressHeading(columns));
    AddStressLocations(ctx, columns);
    if (d.m_bContinuous) {
        ctx.Add(kNegativeEnvelopeHeading);
        AddDeckStressRow(ctx, columns, kServiceAllLoadsNegative);
        AddStressRow(ctx, marks, kRowAllNegativeTop);
        AddStressRow(ctx, marks, kRowAllNegativeBottom);
        ctx.Add("Positive Moment Envelope:");
    }
    if (d.m_bCompositeDeck) AddDeckStressRow(ctx, columns, kServiceAllLoadsPositive);
    AddStressRow(ctx, marks, kRowAllPositiveTop);
    AddStressRow(ctx, marks, kRowAllPositiveBottom);
    // The rows of the long form's final combinations this form does not print, where it marks
    // them.
    for (const int r :
         {kRowPermanentTop, kRowPermanentBottom, kRowHalfNegativeBottom, kRowHalfPositiveTop}) {
        const StressRowJudgement& row = marks.row[r];
        if (!row.judged || row.failing == 0) continue;
        const StressColumn& at = columns.column[row.worst];
        const JudgedStress& worst = row.cell[row.worst];
        AddLongFormMarkNote(ctx, row.failing, columns.count, "station", "stations",
                            StressRowName(d, r),
                            MarkedStressText(ctx, worst.stress, worst.mark) + " at " + at.name +
                                " (" + PlaceText(ctx, d.m_adStationX[at.station]) + ")");
    }
}

// ---- Camber and deflection -----------------------------------------------------------------

/// A note for each vehicle whose live-load deflection the long form's camber block says NG.
void AddDeflectionNotes(ReportContext& ctx) {
    if (ctx.doc.m_bShowAsterisks == 0) return;
    for (const JudgedDeflection& v : JudgeLiveLoadDeflection(ctx.doc).vehicle) {
        if (!v.judged || !v.fails) continue;
        ctx.Add(FormatCells(
            ctx.metric ? "Note: The long form marks the live load deflection of %s (%s) NG: "
                         "%.2f mm, 1/%.0f against its limit 1/%.0f."
                       : "Note: The long form marks the live load deflection of %s (%s) NG: "
                         "%.3f in, 1/%.0f against its limit 1/%.0f.",
            v.label, v.name.c_str(), v.controlling * (ctx.metric ? kInToMm : 1.0), v.ratio,
            v.limit));
    }
}

void WriteCamber(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double* quarter = d.m_adDeflectionSummary + kDeflSummaryQuarterFirst;
    const double* mid = d.m_adCamberSummary;
    // Girder and prestress at release and at erection: the pretensioning and the
    // post-tensioning (0 without tendons), as the long form's Beam+P/S sums them.
    const auto beamAndPrestress = [](const double* at, int pretension, int postTension,
                                     int girder) {
        return at[pretension] + at[postTension] + at[girder];
    };
    const double qRelease =
        beamAndPrestress(quarter, kCamberPretension, kCamberPostTension, kCamberGirder);
    const double qErect = beamAndPrestress(quarter, kCamberPretensionErection,
                                           kCamberPostTensionErection, kCamberGirderErection);
    const double mRelease =
        beamAndPrestress(mid, kCamberPretension, kCamberPostTension, kCamberGirder);
    const double mErect = beamAndPrestress(mid, kCamberPretensionErection,
                                           kCamberPostTensionErection, kCamberGirderErection);
    // Final: pretensioning, post-tensioning (0 without tendons), girder and the final value of
    // every superimposed load. Leaving the tendons out would misstate the final camber of a
    // post-tensioned girder; the long form's total and the camber summary count them too.
    static const int kFinalTerms[] = {kCamberPretensionFinal,       kCamberPostTensionFinal,
                                      kCamberGirderFinal,           kCamberDeck + 1,
                                      kCamberOverlay + 1,           kCamberDiaphragms + 1,
                                      kCamberOtherNonComposite + 1, kCamberBarriers + 1,
                                      kCamberWearingSurface + 1,    kCamberOtherComposite + 1};
    double qFinal = 0;
    double mFinal = 0;
    for (int k : kFinalTerms) {
        qFinal += quarter[k];
        mFinal += mid[k];
    }

    ctx.Add("SERVICE LIMIT STATE: CAMBER & DEFLECTIONS");
    if (m) {
        // To 0.1 mm (0.004 in), as fine as the US cell's 0.01 in, a sign and a metre included:
        // a camber of -0.02 in printed "0.000 m".
        ctx.Add(
            FormatCells("  Beam+Prestress  : QTR PT: @release=%7.4f m @erect=%7.4f m,  MID PT: "
                        "@release=%7.4f m  @erect=%7.4f m",
                        Fin(qRelease * kInToM), Fin(qErect * kInToM), Fin(mRelease * kInToM),
                        Fin(mErect * kInToM)));
        ctx.Add(FormatCells("  Beam+P/S+Slab+DL: QTR PT: @final=%7.4f m,  MID PT: @final=%7.4f m",
                            Fin(qFinal * kInToM), Fin(mFinal * kInToM)));
    } else {
        ctx.Add(
            FormatCells("  Beam+Prestress  : QTR PT: @release=%6.2f in @erect=%6.2f in,  MID PT: "
                        "@release=%6.2f in  @erect=%6.2f in",
                        Fin(qRelease), Fin(qErect), Fin(mRelease), Fin(mErect)));
        ctx.Add(FormatCells("  Beam+P/S+Slab+DL: QTR PT: @final=%6.2f in,  MID PT: @final=%6.2f in",
                            Fin(qFinal), Fin(mFinal)));
    }
}

// ---- Vertical shear ------------------------------------------------------------------------

/// One half of the shear table (the right one with `right`): ten columns in station order.
void WriteShearHalf(ReportContext& ctx, bool right) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const bool sectional = d.m_nShearMethod == kShearLrfdSectional;
    // The right half of the metric table rounds the area factor.
    const double area = !m ? 1.0 : (right ? kSqInPerFtToSqMmPerMmShort : kSqInPerFtToSqMmPerMm);
    const double kip = m ? kKipToKn : 1.0;
    const StressColumns columns = ShearColumns(d, right);
    ctx.Add(ShearHeading(columns));

    // A row: the label, then each value in `format` (width, decimals) with `gap` after it.
    auto row = [&](const char* label, const double* values, double factor, int width, int decimals,
                   const char* gap, const char* tail = "") {
        std::string line = PaddedLabel(label, kShearLabelWidth);
        for (const StressColumn& c : columns) {
            if (&c != columns.begin()) line += gap;
            AppendRowCell(line, width, decimals, Fin(values[c.station] * factor));
        }
        line += tail;
        ctx.Add(std::move(line));
    };

    // The places stand a character left of the cells below them, each with its unit after it.
    if (m) {
        row("Location:    ", d.m_adStationX, kFtToM, 7, 3, "m ", right ? "m " : "m");
        row("Vu,kN", d.m_adVu, kKipToKn, 7, 1, "  ");
        if (right) row("Avcmp,mm2/mm", d.m_adShearAvRequired, area, 7, 3, "  ");
        row("Av,mm2/mm", d.m_adShearAvDesign, area, 7, 3, "  ");
    } else {
        row("Location:    ", d.m_adStationX, 1.0, 6, 2, "ft ", "ft");
        row("Vu,kip", d.m_adVu, 1.0, 7, 1, "  ");
        row("Av,in2/ft", d.m_adShearAvDesign, 1.0, 7, 3, "  ");
    }
    {
        std::string line = PaddedLabel(m ? "Av_prv,mm2/mm" : "Av_prv,in2/ft", kShearLabelWidth);
        for (const StressColumn& c : columns) {
            AppendRowCell(line, 7, 3, Fin(d.m_adAvProvided[c.station] * area));
            line += d.m_bShowAsterisks && StirrupsFallShort(d, c.station) ? "* " : "  ";
        }
        ctx.Add(std::move(line));
    }
    row(m ? "Max_spc,m" : "Max_spc,in", d.m_adShearMaxSpacing, m ? kInToM : 1.0, 7, m ? 3 : 2,
        "  ");
    if (sectional) {
        // The moment and shear the demands are found from, each demand, and the tension the
        // steel can carry, marked against the demand with the stirrups provided.
        if (m) {
            row("Mu_l,kN-m", d.m_adLongMu, kKipFtToKnM, 7, 0, "  ");
            row("Vu_l,kN", d.m_adLongVu, kip, 7, 1, "  ");
            row("FlReqVsMin,kN", d.m_adLongReqVsMin, kip, 7, 1, "  ");
            row("FlReqVsPrv,kN", d.m_adLongReqVsProvided, kip, 7, 1, "  ");
        } else {
            row("Mu_l,k-ft", d.m_adLongMu, 1.0, 7, 0, "  ");
            row("Vu_l,kip", d.m_adLongVu, 1.0, 7, 1, "  ");
            row("FlReqVsMin,kip", d.m_adLongReqVsMin, 1.0, 7, 1, "  ");
            row("FlReqVsPrv,kip", d.m_adLongReqVsProvided, 1.0, 7, 1, "  ");
        }
        ctx.Add(LongitudinalReinforcementRow(ctx, m ? "Fl_prov,kN" : "Fl_prov,kip", columns));
    }
    if (std::string note = NoTensionSteelNote(d, columns); !note.empty()) ctx.Add(std::move(note));
}

void WriteVerticalShear(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    ctx.Add("STRENGTH LIMIT STATE: VERTICAL SHEAR");
    WriteShearHalf(ctx, false);
    WriteShearHalf(ctx, true);
    // The checks of the long form's shear tables that this one does not print: the section's
    // maximum resistance, and the longitudinal reinforcement of a method other than the
    // sectional model's (whose rows it prints).
    if (d.m_nShearMethod != kShearLrfdSectional && d.m_nShearMethod != kShearLrfdSimplified &&
        d.m_nShearMethod != kShearStandardVciVcw)
        return;
    const double kip = ctx.metric ? kKipToKn : 1.0;
    const char* force = ctx.metric ? "kN" : "kip";
    const auto note = [&](ShearTableCheck check, const char* capacity, const char* demand) {
        const ShearTableJudgement j = JudgeShearTables(d, check);
        AddLongFormMarkNote(
            ctx, j.marked, j.stations, "station", "stations", capacity,
            FormatCells("%.1f*/%.1f %s (%s/%s) at %s", j.capacity * kip, j.demand * kip, force,
                        capacity, demand, PlaceText(ctx, d.m_adStationX[j.governing]).c_str()));
    };
    note(ShearTableCheck::kMaximum,
         d.m_nShearMethod == kShearStandardVciVcw ? "phiVn_max" : "Vr_max", "Vu");
    if (d.m_nShearMethod != kShearLrfdSectional && ChecksLongitudinalReinforcement(d))
        note(ShearTableCheck::kLongitudinal, "Fl_prov", "FlReqVsPrv");
}

void WriteAnchorZone(ReportContext& ctx) {
    const double* az = ctx.doc.m_adAnchorZone;
    if (ctx.metric) {
        ctx.Add(FormatCells(
            "SERVICE LIMIT STATE: ANCHOR ZONE: P,anchor=%6.1f kN, As,anchor=%5.0f mm2, "
            "Anchor Zone End=%5.0f mm",
            Fin(az[kAnchorSplittingForce] * kKipToKn), Fin(az[kAnchorSteelArea] * kSqInToSqMm),
            Fin(az[kAnchorZoneLength] * kInToMm)));
    } else {
        ctx.Add(FormatCells(
            "SERVICE LIMIT STATE: ANCHOR ZONE: P,anchor=%5.1f kip, As,anchor=%4.2f in2, "
            "Anchor Zone End=%6.2f in (=%5.2f ft)",
            Fin(az[kAnchorSplittingForce]), Fin(az[kAnchorSteelArea]), Fin(az[kAnchorZoneLength]),
            Fin(az[kAnchorZoneLength] / 12.0)));
    }
}

// ---- Interface shear -----------------------------------------------------------------------

void WriteInterfaceShear(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    if (!d.m_bCompositeDeck) return;
    const double area = m ? kSqInPerFtToSqMmPerMm : 1.0;
    const double kip = m ? kKipToKn : 1.0;

    // A row: the label, then each value in (width, decimals), `gap` between. Where `beyond` is
    // given and the marks are on, a cell whose station it flags is followed by "*" in place of
    // the gap's first blank, so that every cell keeps its column.
    auto row = [&](const std::string& label, auto value, double factor, int width, int decimals,
                   const char* gap, const int* beyond = nullptr) {
        const bool marks = beyond != nullptr && ctx.strAsteriskMark == "*";
        std::string line = label;
        bool marked = false;  // the cell before
        for (int c = 0; c < 11; ++c) {
            if (c > 0) {
                line += marked ? '*' : gap[0];
                line += gap + 1;
            }
            const int s = kInterfaceTableStations[c];
            AppendRowCell(line, width, decimals, Fin(value(s) * factor));
            marked = marks && beyond[s] != 0;
        }
        if (marked) line += '*';
        ctx.Add(std::move(line));
    };
    auto member = [](const double* values) { return [values](int s) { return values[s]; }; };

    ctx.Add("STRENGTH LIMIT STATE: INTERFACE SHEAR");
    if (d.DesignCode().IsLrfd()) {
        ctx.Add(
            "             CritV    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    0.7L    0.8L    "
            "0.9L   CritV");
        row(m ? "Loc (m)     " : "Loc (ft)    ", member(d.m_adStationX), m ? kFtToM : 1.0, 6, 2,
            "  ");
        row(m ? "Vu,kN      " : "Vu,kip     ", member(d.m_adVu), kip, 7, 1, " ");
        // The steel shear friction asks, marked where the resistance it stands for exceeds the
        // largest the interface develops (Vnh_max): no steel makes that up.
        row(m ? "Avfc,mm2/mm" : "Avfc,in2/ft", member(d.m_adInterfaceAvfc), area, 7, 3, " ",
            d.m_abInterfaceBeyondLimit);
        row(m ? "Avf,mm2/mm " : "Avf,in2/ft ", member(d.m_adInterfaceAvf), area, 7, 3, " ");
        return;
    }
    ctx.Add(kStandardInterfaceHeading);
    const auto label = [](const char* text) {
        return PaddedLabel(text, kStandardInterfaceLabelWidth);
    };
    row(m ? "Loc (m)       " : "Loc (ft)      ", member(d.m_adStationX), m ? kFtToM : 1.0, 6, 2,
        "  ");
    // The governing factored shear of the strength stage.
    row(
        label(m ? "Vu,kN" : "Vu,kip"),
        [&d](int s) { return d.m_aFactoredShearMagnitude[s][kStrengthIPositive]; }, kip, 7, 1, " ");
    row(label(m ? "Avh,nr,mm2/mm" : "Avh,nr,in2/ft"), member(d.m_adInterfaceAvhNotRough), area, 7,
        3, " ");
    row(label(m ? "Vnh,r,kN" : "Vnh,r,kip"), member(d.m_adInterfaceVnhRough), kip, 7, 1, " ");
    row(label(m ? "Avh,r,mm2/mm" : "Avh,r,in2/ft"), member(d.m_adInterfaceAvhRough), area, 7, 3,
        " ");
    if (m) ctx.Add(" ");
}

// ---- Flexure -------------------------------------------------------------------------------

/// The two heading lines of the flexure table of this design's variant.
void AddFlexureHeadings(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const bool lrfd = d.DesignCode().IsLrfd();
    const bool strengthII = d.m_bIncludeStrengthII != 0;
    if (!d.m_bStrainCompatibility) {
        if (strengthII) {
            if (m) {
                ctx.Add(lrfd ? "   Loc   Aps     dp    As     ds     c     a   fps     MuI   MuII  "
                               "  Mu   Mr,cmp    Mr    Mcr  Mr/Mcr   phi  Mr/Mu"
                             : "   Loc   Aps     dp    As     ds     c     a   fps     MuI   MuII  "
                               "  Mu   Mr,cmp    Mr    Mcr  Mr/Mcr   c/d  Mr/Mu");
                ctx.Add(lrfd ? "    m    mm2      m    mm2     m     m     m   MPa     kN-m  kN-m  "
                               " kN-m   kN-m    kN-m   kN-m (>1.2)          (>1)"
                             : "    m    mm2      m    mm2     m     m     m   MPa     kN-m  kN-m  "
                               " kN-m   kN-m    kN-m   kN-m (>1.2) (<0.42) (>1)");
            } else {
                ctx.Add(lrfd ? "   Loc   Aps     dp    As     ds     c     a   fps   MuI  MuII    "
                               "Mu Mr,cmp     Mr    Mcr Mr/Mcr    phi  Mr/Mu"
                             : "   Loc   Aps     dp    As     ds     c     a  f*su   MuI  MuII    "
                               "Mu Mr,cmp     Mr    Mcr Mr/Mcr    c/d  Mr/Mu");
                ctx.Add(lrfd ? "    ft   in2     in   in2     in    in    in   ksi  k-ft  k-ft  "
                               "k-ft   k-ft   k-ft   k-ft (>1.2)          (>1)"
                             : "    ft   in2     in   in2     in    in    in   ksi  k-ft  k-ft  "
                               "k-ft   k-ft   k-ft   k-ft (>1.2) (<0.42)  (>1)");
            }
        } else {
            ctx.Add(lrfd ? "   Loc   Aps     dp    As     ds     c     a     fps     Mu Mr,cmp     "
                           "Mr    Mcr Mr/Mcr    phi  Mr/Mu"
                         : "   Loc   Aps     dp    As     ds     c     a    f*su     Mu Mr,cmp     "
                           "Mr    Mcr Mr/Mcr    c/d  Mr/Mu");
            if (m) {
                ctx.Add(lrfd ? "     m   mm2      m   mm2      m     m     m     MPa   kN-m   kN-m "
                               "  kN-m   kN-m (>1.2)          (>1)"
                             : "     m   mm2      m   mm2      m     m     m     MPa   kN-m   kN-m "
                               "  kN-m   kN-m (>1.2) (<0.42)  (>1)");
            } else {
                ctx.Add(lrfd ? "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft "
                               "  k-ft   k-ft (>1.2)          (>1)"
                             : "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft "
                               "  k-ft   k-ft (>1.2) (<0.42)  (>1)");
            }
        }
        return;
    }
    if (strengthII) {
        ctx.Add(lrfd ? "   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   MuI  MuII    Mu "
                       "    Mr    Mcr Mr/Mcr   phi Mr/Mu"
                     : "   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c   MuI  MuII    Mu "
                       "    Mr    Mcr Mr/Mcr   c/d Mr/Mu");
        if (m) {
            ctx.Add(lrfd ? "    m    mm2     m    mm2    m     kN     m      m     m  kN-m  kN-m  "
                           "kN-m   kN-m   kN-m (>1.2)        (>1)"
                         : "    m    mm2     m    mm2    m     kN     m      m     m  kN-m  kN-m  "
                           "kN-m   kN-m   kN-m (>1.2)(<0.42) (>1)");
        } else {
            ctx.Add(lrfd ? "    ft   in2     in   in2    in   kip    in     in    in  k-ft  k-ft  "
                           "k-ft   k-ft   k-ft (>1.2)        (>1)"
                         : "    ft   in2     in   in2    in   kip    in     in    in  k-ft  k-ft  "
                           "k-ft   k-ft   k-ft (>1.2)(<0.42) (>1)");
        }
        return;
    }
    ctx.Add(lrfd ? "   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c     Mu     Mr    Mcr "
                   "Mr/Mcr   phi Mr/Mu"
                 : "   Loc   Ast    dst   Asc   dsc    Fc    dc  dcomp     c     Mu     Mr    Mcr "
                   "Mr/Mcr   c/d Mr/Mu");
    if (m) {
        ctx.Add(lrfd ? "    m    mm2     m    mm2    m     kN     m      m     m   kN-m   kN-m  "
                       "kN-m (>1.2)        (>1)"
                     : "    m    mm2     m    mm2    m     kN     m      m     m   kN-m   kN-m   "
                       "kN-m (>1.2)(<0.42) (>1)");
    } else {
        ctx.Add(lrfd ? "    ft   in2     in   in2    in   kip    in     in    in   k-ft   k-ft   "
                       "k-ft (>1.2)        (>1)"
                     : "    ft   in2     in   in2    in   kip    in     in    in   k-ft   k-ft   "
                       "k-ft (>1.2)(<0.42) (>1)");
    }
}

/// One row of the flexure table at station `s` for moment sign `k` (0 positive, 1 negative).
void AddFlexureRow(ReportContext& ctx, int s, int k) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const bool lrfd = d.DesignCode().IsLrfd();
    const bool strengthII = d.m_bIncludeStrengthII != 0;
    const bool positive = k == kFlexurePositive;
    const double ft = m ? kFtToM : 1.0;
    const double in = m ? kInToM : 1.0;
    const double in2 = m ? kSqInToSqMm : 1.0;
    const double kipFt = m ? kKipFtToKnM : 1.0;
    const int areaDecimals = m ? 0 : 2;
    // Depths: 0.01 in, or 0.001 m.
    const int depthDecimals = m ? 3 : 2;

    const double muI = positive ? d.m_aMuStrengthI[s][kStrengthMomentPositive]
                                : d.m_aMuStrengthIEnd[s][kStrengthMomentNegativeComposite];
    const double muII = positive ? d.m_aMuStrengthII[s][kStrengthMomentPositive]
                                 : d.m_aMuStrengthIIEnd[s][kStrengthMomentNegativeComposite];
    const double mu = positive ? d.m_aMuFlexure[s][kStrengthIPositive]
                               : d.m_aFactoredMomentEnvelope[s][kStrengthINegative];
    const double mr = d.m_aFlexureMr[s][k];
    const double ratio = d.m_aFlexureMrMuRatio[s][k];
    const bool demand = FlexureRowHasDemand(d, s, k);  // else Mr/Mu prints no ratio
    // The mark behind Mr, in either unit system: Mr/Mu below 1 where Mu is a demand of the
    // table's sign, or Mr below the minimum reinforcement of the design's edition.
    const bool falls = FlexureFallsShort(k, ratio, mu, mr, d.m_aFlexureMcr[s][k], d.DesignCode());
    const char mark = falls && d.m_bShowAsterisks ? '*' : ' ';
    // The metric stress-block rows for positive moment print their last ratios as the LRFD rows.
    const bool blockMetricPositive = m && positive && !d.m_bStrainCompatibility;
    // Under the Standard Specifications the section's steel against its limit
    // (FlexureSteelBeyondLimit): c/d of the prestressed girder, the deck bars' share of the
    // balanced steel over the piers, and its mark in place of the blank before Mr/Mu.
    const double phiOrDepth = lrfd       ? d.m_aFlexurePhi[s][k]
                              : positive ? d.m_aFlexureDepthRatio[s][k]
                                         : d.m_adDeckBarBalancedShare[s];
    const char limitMark = FlexureSteelBeyondLimit(d, s, k) && d.m_bShowAsterisks ? '*' : ' ';

    NumberRow row;
    row.Num(6, 2, d.m_adStationX[s] * ft);
    if (!d.m_bStrainCompatibility) {
        const double as = positive ? d.m_aFlexureAs[s][k] : d.m_adDeckBarArea[s];
        const double ds = positive ? d.m_aFlexureDs[s][k] : d.m_adDeckBarDepth[s];
        row.Num(5, areaDecimals, d.m_aFlexureAps[s][k] * in2);
        row.Num(6, depthDecimals, d.m_aFlexureDp[s][k] * in);
        row.Num(5, areaDecimals, as * in2);
        row.Num(6, depthDecimals, ds * in);
        row.Num(5, depthDecimals, d.m_aFlexureC[s][k] * in);
        row.Num(5, depthDecimals, d.m_aFlexureA[s][k] * in);
        const double fps = d.m_aFlexureFps[s][k] * (m ? kKsiToMpa : 1.0);
        if (strengthII && !m) {
            row.Num(5, 1, fps);
            row.Num(5, 0, muI);
            row.Num(5, 0, muII);
            row.Num(5, 0, mu);
        } else {
            row.Num(7, 1, fps);
            if (strengthII) {
                row.Num(6, 0, muI * kipFt);
                row.Num(6, 0, muII * kipFt);
            }
            row.Num(6, 0, mu * kipFt);
        }
        row.Num(6, 0, d.m_aFlexureMn[s][k] * kipFt);
        row.Num(6, 0, mr * kipFt);
        row.Mark(mark);
        row.Num(6, 0, d.m_aFlexureMcr[s][k] * kipFt);
        if (!lrfd && strengthII && !blockMetricPositive) {
            row.Num(6, 3, d.m_aFlexureMrMcrRatio[s][k]);
            row.Num(6, 2, phiOrDepth);
        } else {
            row.Num(6, 2, d.m_aFlexureMrMcrRatio[s][k]);
            row.Num(6, 3, phiOrDepth);
        }
        if (!lrfd) row.Mark(limitMark);
        row.NumIf(demand, 6, 2, ratio);
    } else {
        const StrainCompatResult& sc = d.m_aStrainCompat[s];
        row.Num(5, areaDecimals, sc.m_adTensionArea[k] * in2);
        row.Num(6, depthDecimals, sc.m_adTensionDepth[k] * in);
        row.Num(5, areaDecimals, sc.m_adCompressionArea[k] * in2);
        row.Num(5, depthDecimals, sc.m_adCompressionSteelDepth[k] * in);
        row.Num(5, 0, sc.m_adSteelForce[k] * (m ? kKipToKn : 1.0));
        row.Num(5, depthDecimals, sc.m_adConcreteDepth[k] * in);
        row.Num(6, depthDecimals, sc.m_adCompressionDepth[k] * in);
        row.Num(5, depthDecimals, d.m_aFlexureC[s][k] * in);
        if (strengthII) {
            row.Num(5, 0, muI * kipFt);
            row.Num(5, 0, muII * kipFt);
            row.Num(5, 0, mu * kipFt);
        } else {
            row.Num(6, 0, mu * kipFt);
        }
        row.Num(6, 0, mr * kipFt);
        row.Mark(mark);
        row.Num(6, 0, d.m_aFlexureMcr[s][k] * kipFt);
        row.Num(5, 2, d.m_aFlexureMrMcrRatio[s][k]);
        row.Num(6, 3, phiOrDepth);
        if (!lrfd) row.Mark(limitMark);
        row.NumIf(demand, 5, 2, ratio);
    }
    ctx.Add(row.Text());
}

/// The note after the flexure tables where the long form's table of `sign` marks rows this form
/// does not print (it prints mid-span, and the ends where they hog where `tablePrinted`): the
/// count of the rows it marks, and the marked row of the smallest Mr/Mu with why it fails.
void AddFlexureNote(ReportContext& ctx, int sign, bool tablePrinted) {
    const CKordelDoc& d = ctx.doc;
    const FlexureTableJudgement t = JudgeFlexureTable(d, sign);
    if (t.marked == 0) return;
    const auto printed = [&](int s) {
        return sign == kFlexurePositive
                   ? s == kStationMidspan
                   : tablePrinted && (s == kStationLeftBearing || s == kStationRightBearing);
    };
    bool unprinted = false;
    for (const int s : kFlexureTableStations) {
        unprinted = unprinted ||
                    (FlexureRowJudged(d, s, sign) && FlexureRowMarked(d, s, sign) && !printed(s));
    }
    if (!unprinted) return;
    const int s = t.worst;
    const double ratio = d.m_aFlexureMrMuRatio[s][sign];
    // The long form's negative table places its rows from the span's left bearing.
    const int span = d.m_nCurrentSpan;
    const double offset = sign == kFlexureNegative
                              ? d.m_adGirderOffsetLeft[span] + d.m_adPadOffsetLeft[span]
                              : 0.0;  // ft
    const std::string ratioText =
        FormatCells("Mr/Mu %.2f", IfInUse(FlexureRowHasDemand(d, s, sign), ratio));
    AddLongFormMarkNote(ctx, t.marked, t.rows, "row", "rows",
                        sign == kFlexurePositive ? "its +M flexure table" : "its -M flexure table",
                        FormatCells("%s at %s: %s", ratioText.c_str(),
                                    PlaceText(ctx, d.m_adStationX[s] + offset).c_str(),
                                    FlexureFailure(d, s, sign, ratio).c_str()));
}

void WriteFlexure(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    ctx.Add("STRENGTH LIMIT STATE: FLEXURE (+M ENVELOPE)");
    AddFlexureHeadings(ctx);
    AddFlexureRow(ctx, kStationMidspan, kFlexurePositive);
    if (FlexureBarsBelowYield(d, kStationMidspan, kFlexurePositive)) {
        AddFlexureBarStressNotes(ctx, {FlexureBarStressAt(d, kStationMidspan, kFlexurePositive, 0,
                                                          d.m_adStationX[kStationMidspan])});
    }
    // A simple span hogs only over its overhangs: its negative-moment rows where the check takes
    // that hogging, else the hogging named as not checked.
    constexpr int kEnds[] = {kStationLeftBearing, kStationRightBearing};
    const bool hogging = std::any_of(std::begin(kEnds), std::end(kEnds), [&d](int s) {
        return IsHogging(d.m_aFactoredMomentEnvelope[s][kStrengthINegative]);
    });
    if (!d.m_bContinuous && hogging && !ChecksNegativeMoment(d))
        AddUncheckedHoggingNotes(ctx, kEnds);
    AddFlexureNote(ctx, kFlexurePositive, true);
    // The long form's negative-moment table stands where any station hogs, this one's where an
    // end does.
    const bool negativeTable = d.m_bContinuous || (hogging && ChecksNegativeMoment(d));
    const bool longNegativeTable =
        d.m_bContinuous ||
        (ChecksNegativeMoment(d) &&
         std::any_of(std::begin(kFlexureTableStations), std::end(kFlexureTableStations),
                     [&d](int s) {
                         return IsHogging(d.m_aFactoredMomentEnvelope[s][kStrengthINegative]);
                     }));
    if (longNegativeTable && !negativeTable) AddFlexureNote(ctx, kFlexureNegative, false);
    if (m) ctx.Add("");
    if (!negativeTable) return;

    ctx.Add("STRENGTH LIMIT STATE: FLEXURE (-M ENVELOPE)");
    const std::size_t headings = ctx.lines.size();
    AddFlexureHeadings(ctx);
    if (!d.DesignCode().IsLrfd()) UseReinforcedSectionHeadings(ctx.lines, headings);
    // A row stands where there is negative moment, in either unit system: elsewhere Mr/Mu has no
    // demand to compare and would read 0.
    std::vector<FlexureBarStress> belowYield;
    int row = 0;
    for (int s : kEnds) {
        if (IsHogging(d.m_aFactoredMomentEnvelope[s][kStrengthINegative])) {
            AddFlexureRow(ctx, s, kFlexureNegative);
            if (FlexureBarsBelowYield(d, s, kFlexureNegative))
                belowYield.push_back(
                    FlexureBarStressAt(d, s, kFlexureNegative, row, d.m_adStationX[s]));
            ++row;
        }
    }
    AddFlexureBarStressNotes(ctx, belowYield);
    if (!d.DesignCode().IsLrfd()) ctx.Add(kBalancedShareNote);
    AddFlexureNote(ctx, kFlexureNegative, true);
}

}  // namespace

void WriteShortFormResults(ReportContext& ctx) {
    WriteStrandPattern(ctx);
    WriteLongitudinalRebar(ctx);
    WriteTransverseRebar(ctx);
    const ServiceStressJudgement marks = JudgeServiceStresses(ctx.doc);
    WriteReleaseStresses(ctx, marks);
    AddHandlingNotes(ctx);
    WriteFinalStresses(ctx, marks);
    WriteCamber(ctx);
    AddDeflectionNotes(ctx);
    WriteVerticalShear(ctx);
    WriteAnchorZone(ctx);
    WriteInterfaceShear(ctx);
    WriteFlexure(ctx);
}

}  // namespace kordel
