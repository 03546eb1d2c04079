// Long form: vertical shear and the anchorage zone.
#include <cmath>
#include <string>
#include <vector>

#include "document/default_factors.h"
#include "document/kordel_doc.h"
#include "engine/checks/vertical_shear.h"
#include "platform/text_format.h"
#include "report/report_units.h"
#include "report/text_report.h"

namespace kordel {

// Builds one half's column set, left or right, from the station positions. The third argument is
// "h/2" under the empirical Vci/Vcw method and "CritV" under every other method. ShearHalf and
// LongitudinalReinforcementRow both work from this result.
StressColumns ShearColumns(const CKordelDoc& d, bool right) {
    return ShearColumnsAt(d.m_adStationX, right,
                          d.m_nShearMethod == kShearStandardVciVcw ? "h/2" : "CritV");
}

// The heading starts with kShearLabelWidth blanks, the width of a row label. Each column name is
// then right-aligned in seven characters, with two blanks between names, to match the two-blank
// separator that ShearHalf::Row puts between its cells.
std::string ShearHeading(const StressColumns& columns) {
    std::string line(kShearLabelWidth, ' ');
    for (const StressColumn& c : columns) {
        if (&c != columns.begin()) line += "  ";
        AppendFormat(line, "%7s", c.name);
    }
    return line;
}

// Builds the note by grouping neighbouring columns whose station is flagged in
// m_anShearNoTensionSteel. For example, with columns A to F and only A, B, C and F flagged, the
// note reads "A to C and F". A lone flagged column prints only its own name.
std::string NoTensionSteelNote(const CKordelDoc& d, const StressColumns& columns) {
    // The columns of sections without tension steel, a run of neighbours as "from to".
    const auto none = [&](int i) {
        return d.m_anShearNoTensionSteel[columns.column[i].station] != 0;
    };
    std::vector<std::string> runs;
    // There is no loop increment: i moves on by one past an unflagged column, or jumps past a
    // whole run below.
    for (int i = 0; i < columns.count;) {
        if (!none(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < columns.count && none(j + 1)) ++j;
        const std::string from = columns.column[i].name;
        runs.push_back(i == j ? from : from + " to " + columns.column[j].name);
        // The column after the run is either unflagged or past the end, so the scan can skip it as
        // a run start.
        i = j + 1;
    }
    // An empty string means no column is flagged; ShearHalf::NoTensionSteelNote then adds no line.
    if (runs.empty()) return {};
    std::string where;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        // The separator before the last run is " and ", and every earlier one is ", ". With three
        // runs, k=1 gives ", " and k=2 gives " and ", so the text reads "a, b and c". With two
        // runs it reads "a and b".
        if (k > 0) where += k + 1 == runs.size() ? " and " : ", ";
        where += runs[k];
    }
    // This default tail is kept for any method other than the simplified and sectional LRFD ones,
    // which includes the empirical Vci/Vcw method.
    const char* taken = "; taken there: d = 0.8h.";
    if (d.m_nShearMethod == kShearLrfdSimplified) {
        taken = "; taken there: dv = 0.72h.";
    } else if (d.m_nShearMethod == kShearLrfdSectional) {
        // Under the sectional method the tail names the strain the tables use: ex when Appendix B5
        // is chosen, es otherwise.
        taken = d.m_bShearAppendixB5 == 1
                    ? "; taken there: ex = 0.001 (its upper limit), dv = 0.72h."
                    : "; taken there: es = 0.006 (its upper limit), dv = 0.72h.";
    }
    return "Note: No tension steel developed at " + where + taken;
}

namespace {

/// Writer of the rows of one half table (ten stations, in station order).
class ShearHalf {
  public:
    // The columns are built once per half. m_d refers into ctx, so the context must outlive the
    // writer.
    ShearHalf(ReportContext& ctx, bool right)
        : m_ctx(ctx), m_d(ctx.doc), m_columns(ShearColumns(ctx.doc, right)) {}

    /// The heading line.
    void Heading() { m_ctx.Add(ShearHeading(m_columns)); }

    /// The station of column `i`.
    int Station(int i) const { return m_columns.column[i].station; }

    /// A plain row: US label and cell, or metric label and cell with the value x `factor`.
    void Row(const char* usLabel, const char* usCell, const char* siLabel, const char* siCell,
             const double* values, double factor, double scale = 1.0) {
        // Row prints exactly ten cells, columns 0 to 9, so each half's column set must hold at
        // least ten columns.
        const bool metric = m_ctx.metric;
        std::string line = PaddedLabel(metric ? siLabel : usLabel, kShearLabelWidth);
        line.reserve(128);  // one allocation for the whole row
        for (int i = 0; i < 10; ++i) {
            if (i > 0) line += "  ";
            // The stored value is first multiplied by scale in both unit systems, and then
            // converted by factor only in metric. For example, es = 0.00085 with scale 1000 prints
            // as 0.8500 in either form.
            AppendRowCell(line, metric ? siCell : usCell,
                          Out(values[Station(i)] * scale, metric ? factor : 1.0));
        }
        m_ctx.Add(std::move(line));
    }

    /// A row whose values and cell are the same in both unit systems.
    void Plain(const char* label, const char* cell, const double* values, double scale = 1.0) {
        // Plain passes a factor of 1.0, so the metric form prints the same number as the US form,
        // with only the scale applied.
        Row(label, cell, label, cell, values, 1.0, scale);
    }

    /// Provided stirrups, each cell marked "* " where the design Av exceeds them. One label in
    /// both halves of every method's table.
    void StirrupRow() {
        const bool metric = m_ctx.metric;
        std::string line =
            PaddedLabel(metric ? "Av_prv,mm2/mm" : "Av_prv,in2/ft", kShearLabelWidth);
        // There is no separator before a cell here. Instead each cell, the last one included, is
        // followed by two characters, so the columns stay as wide as in Row.
        for (int i = 0; i < 10; ++i) {
            const int s = Station(i);
            AppendRowCell(line, 7, 3,
                          Out(m_d.m_adAvProvided[s], metric ? kSqInPerFtToSqMmPerMmShort : 1.0));
            // A cell is marked only when the stirrups fall short and the document's
            // m_bShowAsterisks is set.
            line += StirrupsFallShort(m_d, s) && m_d.m_bShowAsterisks ? "* " : "  ";
        }
        m_ctx.Add(std::move(line));
    }

    /// Provided longitudinal force, each cell marked where the demand with the provided stirrups
    /// exceeds it (strictly). One label in both halves, in the unit word of the rows of its block
    /// ("FlReqVsMin,kip", "Vs_prv,kip", "FlReqVsPrv,kip").
    void LongitudinalRow() {
        // Delegates to the free function, passing this half's columns so the provided force lines
        // up under the same stations.
        m_ctx.Add(LongitudinalReinforcementRow(m_ctx, m_ctx.metric ? "Fl_prov,kN" : "Fl_prov,kip",
                                               m_columns));
    }

    /// The location line: ft to 0.01 ft, or m to 0.001 m.
    void Locations() {
        std::string line = "Location:    ";
        for (int i = 0; i < 10; ++i) {
            if (i > 0) line += ' ';
            const double x = m_d.m_adStationX[Station(i)];
            if (m_ctx.metric) {
                // Both cell forms are eight characters ("%7.3fm" and "%6.2fft"). With the
                // one-blank separator that makes nine per column, the same as a seven-wide Row
                // cell plus its two blanks.
                AppendFormatCells(line, "%7.3fm", Out(x, kFtToM));
            } else {
                AppendFormatCells(line, "%6.2fft", Out(x));
            }
        }
        m_ctx.Add(std::move(line));
    }

    /// The note under the half where a section of it has no tension steel developed.
    void NoTensionSteelNote() {
        // The qualified name reaches the free function of the same name, which this member would
        // otherwise hide.
        std::string note = kordel::NoTensionSteelNote(m_d, m_columns);
        if (!note.empty()) m_ctx.Add(std::move(note));
    }

    /// Vc method texts (method 3, continuous girders).
    void CaseRow() {
        const auto& cases = m_d.m_saShearGoverningCase;
        auto text = [&](int i) -> const char* {
            const std::size_t s = static_cast<std::size_t>(Station(i));
            // A station beyond the end of the case list prints an empty cell rather than reading
            // past the vector.
            return s < cases.size() ? cases[s].c_str() : "";
        };
        // Ten left-aligned six-character texts, two blanks apart, one per column of the half.
        m_ctx.Add(FormatCells(
            "Vc method     %-6s  %-6s  %-6s  %-6s  %-6s  %-6s  %-6s  %-6s  %-6s  %-6s", text(0),
            text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8), text(9)));
    }

    /// The factored maximum resistance, phi x Vr,max, each cell followed by the asterisk mark
    /// where the factored shear Vu exceeds it: a web no stirrups can make strong enough, which the
    /// section (its web width, its depth, its concrete) must answer. An unmarked row reads as a
    /// plain row.
    void PhiRow(const char* usLabel, const char* siLabel) {
        const bool metric = m_ctx.metric;
        std::string line = PaddedLabel(metric ? siLabel : usLabel, kShearLabelWidth);
        line.reserve(128);
        // Marks appear only when the context's mark string is exactly "*". With any other mark the
        // row reads as a plain row.
        const bool marks = m_ctx.strAsteriskMark == "*";
        bool marked = false;  // the cell before
        for (int i = 0; i < 10; ++i) {
            // A cell's mark goes into the separator that follows it. For example, if column 3 is
            // beyond the maximum, the separator before column 4 becomes "* ".
            if (i > 0) line += marked ? "* " : "  ";
            const int s = Station(i);
            AppendRowCell(line, "%7.1f",
                          Out(FactoredMaximumShear(m_d, s), metric ? kKipToKn : 1.0));
            marked = marks && ShearBeyondMaximum(m_d, s);
        }
        // The tenth cell has no following separator, so its mark is appended after the loop.
        if (marked) line += '*';
        m_ctx.Add(std::move(line));
    }

  private:
    ReportContext& m_ctx;
    const CKordelDoc& m_d;
    StressColumns m_columns;
};

/// True where a station of the shear tables takes its bars below fy for dv (c/ds beyond 0.6).
bool BarsShortOfYield(const CKordelDoc& d) {
    // Both sides' ten stations are scanned, and the scan stops at the first one whose bars are
    // below yield. The same answer is used for both halves, so the fs row appears in both half
    // tables or in neither.
    for (const int* stations : {kShearStationsLeft, kShearStationsRight}) {
        for (int i = 0; i < 10; ++i) {
            const int s = stations[i];
            if (BarsBelowYield(d.m_adShearAs[s], d.m_adShearFs[s], d.m_dLongitudinalFy))
                return true;
        }
    }
    return false;
}

/// The bar stress of the dv calculation, in the tables where it falls short of fy somewhere.
void BarStressRow(ShearHalf& h, const CKordelDoc& d) {
    // The bar stress is printed to 0.01 ksi or, after kKsiToMpa, to 0.1 MPa.
    if (BarsShortOfYield(d)) h.Row("fs,ksi", "%7.2f", "fs,MPa", "%7.1f", d.m_adShearFs, kKsiToMpa);
}

void StrengthRows(ShearHalf& h, const CKordelDoc& d) {
    if (!d.m_bIncludeStrengthII) return;
    h.Row("VuI,kip", "%7.1f", "VuI,kN", "%7.1f", d.m_adVuStrengthI, kKipToKn);
    h.Row("MuI,k-ft", "%7.0f", "MuI,kN-m", "%7.0f", d.m_adMuStrengthI, kKipFtToKnM);
    h.Row("VuII,kip", "%7.1f", "VuII,kN", "%7.1f", d.m_adVuStrengthII, kKipToKn);
    h.Row("MuII,k-ft", "%7.0f", "MuII,kN-m", "%7.0f", d.m_adMuStrengthII, kKipFtToKnM);
}

void StirrupDesignRows(ShearHalf& h, const CKordelDoc& d) {
    // The computed, minimum and design Av rows use one factor, kSqInPerFtToSqMmPerMmShort, so all
    // three convert alike.
    h.Row("Avcmp,in2/ft", "%7.3f", "Avcmp,mm2/mm", "%7.3f", d.m_adShearAvRequired,
          kSqInPerFtToSqMmPerMmShort);
    h.Row("Avmin,in2/ft", "%7.3f", "Avmin,mm2/mm", "%7.3f", d.m_adShearAvMin,
          kSqInPerFtToSqMmPerMmShort);
    h.Row("Av,in2/ft", "%7.3f", "Av,mm2/mm", "%7.3f", d.m_adShearAvDesign,
          kSqInPerFtToSqMmPerMmShort);
}

/// The longitudinal reinforcement's rows: the moment and shear its demand is found from, the dv
/// of the face that moment puts in tension, the demands with the stirrups required and provided
/// and (LongitudinalRow) the tension of that face's steel.
void LongitudinalDemandRows(ReportContext& ctx, ShearHalf& h, const CKordelDoc& d) {
    // Heading for the block of longitudinal demand rows. LongitudinalRow, printed after this
    // block, gives the provided force.
    ctx.Add("Longit Reinf (5.8.3.5):");
    h.Row("Mu_l,k-ft", "%7.0f", "Mu_l,kN-m", "%7.0f", d.m_adLongMu, kKipFtToKnM);
    h.Row("Vu_l,kip", "%7.1f", "Vu_l,kN", "%7.1f", d.m_adLongVu, kKipToKn);
    h.Row("dv_l,in", "%7.2f", "dv_l,m", "%7.3f", d.m_adLongDv, kInToM);
    h.Row("FlReqVsMin,kip", "%7.1f", "FlReqVsMin,kN", "%7.1f", d.m_adLongReqVsMin, kKipToKn);
    h.Row("Vs_prv,kip", "%7.1f", "Vs_prv,kN", "%7.1f", d.m_adShearVsProvided, kKipToKn);
    h.Row("FlReqVsPrv,kip", "%7.1f", "FlReqVsPrv,kN", "%7.1f", d.m_adLongReqVsProvided, kKipToKn);
}

/// The Vci/Vcw rows shared by methods 2 and 3, "Vd" to "Vc" (method 2 adds f'c_d).
void VciVcwRows(ShearHalf& h, const CKordelDoc& d, bool withFc) {
    // These rows are shared by the simplified and empirical halves. withFc inserts f'c_d between
    // bv and McrV.
    h.Row("Vd,kip", "%7.1f", "Vd,kN", "%7.1f", d.m_adShearVd, kKipToKn);
    h.Row("Vi,kip", "%7.1f", "Vi,kN", "%7.1f", d.m_adShearVi, kKipToKn);
    h.Row("Md,k-ft", "%7.1f", "Md,kN-m", "%7.1f", d.m_adShearMd, kKipFtToKnM);
    h.Row("Mmax,k-ft", "%7.1f", "Mmax,kN-m", "%7.1f", d.m_adShearMmax, kKipFtToKnM);
    h.Row("d,in", "%7.2f", "d,m", "%7.3f", d.m_adShearD, kInToM);
    h.Row("bv,in", "%7.2f", "bv,m", "%7.3f", d.m_adShearBv, kInToM);
    // f'c_d reads m_adShearFcAvg, the same array that the sectional half prints as f'c_a.
    if (withFc) h.Row("f'c_d,ksi", "%7.3f", "f'c_d,MPa", "%7.3f", d.m_adShearFcAvg, kKsiToMpa);
    h.Row("McrV,k-ft", "%7.1f", "McrV,kN-m", "%7.1f", d.m_adShearMcr, kKipFtToKnM);
    h.Row("Vci,kip", "%7.1f", "Vci,kN", "%7.1f", d.m_adShearVci, kKipToKn);
    h.Row("fpc,ksi", "%7.3f", "fpc,MPa", "%7.3f", d.m_adShearFpc, kKsiToMpa);
    h.Row("Vp,kip", "%7.1f", "Vp,kN", "%7.1f", d.m_adShearVp, kKipToKn);
    h.Row("Vcw,kip", "%7.1f", "Vcw,kN", "%7.1f", d.m_adShearVcw, kKipToKn);
    h.Row("Vc,kip", "%7.1f", "Vc,kN", "%7.1f", d.m_adShearVc, kKipToKn);
}

// Lays out the sectional half in its fixed order: demands, section depths and widths, dv, strain
// and theta/beta, then stirrups, the Vr_max check and the longitudinal steel.
void SectionalHalf(ReportContext& ctx, ShearHalf& h) {
    const CKordelDoc& d = ctx.doc;
    StrengthRows(h, d);
    h.Row("Vu,kip", "%7.1f", "Vu,kN", "%7.1f", d.m_adVu, kKipToKn);
    h.Row("Mu,k-ft", "%7.0f", "Mu,kN-m", "%7.0f", d.m_adMu, kKipFtToKnM);
    h.Row("Aps_a,in2", "%7.3f", "Aps_a,mm2", "%7.0f", d.m_adShearApsAnchored, kSqInToSqMm);
    h.Row("Aps_ex,in2", "%7.3f", "Aps_ex,mm2", "%7.0f", d.m_adShearApsTension, kSqInToSqMm);
    h.Row("dp,in", "%7.2f", "dp,m", "%7.3f", d.m_adShearDp, kInToM);
    // The dp(all) row appears only when m_bDvAllSteel is 1. The dv row's label below follows the
    // same flag.
    if (d.m_bDvAllSteel == 1)
        h.Row("dp(all),in", "%7.2f", "dp(all),m", "%7.3f", d.m_adShearDpAll, kInToM);
    h.Row("As_v,in2", "%7.3f", "As_v,mm2", "%7.3f", d.m_adShearAs, kSqInToSqMm);
    h.Row("ds,in", "%7.2f", "ds,m", "%7.3f", d.m_adShearDs, kInToM);
    h.Row("de,in", "%7.2f", "de,m", "%7.3f", d.m_adShearDe, kInToM);
    h.Row("f'c_a,ksi", "%7.3f", "f'c_a,MPa", "%7.3f", d.m_adShearFcAvg, kKsiToMpa);
    h.Row("hf,in", "%7.2f", "hf,m", "%7.3f", d.m_adShearHf, kInToM);
    h.Row("b,in", "%7.2f", "b,m", "%7.3f", d.m_adShearB, kInToM);
    h.Plain("beta_1", "%7.3f", d.m_adShearBeta1);
    h.Row("a,in", "%7.2f", "a,m", "%7.3f", d.m_adShearA, kInToM);
    BarStressRow(h, d);
    if (d.m_bDvAllSteel == 1) {
        h.Row("dv(all),in", "%7.2f", "dv(all),m", "%7.3f", d.m_adShearDv, kInToM);
    } else {
        h.Row("dv,in", "%7.2f", "dv,m", "%7.3f", d.m_adShearDv, kInToM);
    }
    h.Row("bv,in", "%7.2f", "bv,m", "%7.3f", d.m_adShearBv, kInToM);
    h.Row("v,ksi", "%7.3f", "v,MPa", "%7.3f", d.m_adShearStress, kKsiToMpa);
    h.Plain("v/f'c", "%7.4f", d.m_adShearStressRatio);
    h.Row("Vp,kip", "%7.1f", "Vp,kN", "%7.1f", d.m_adShearVp, kKipToKn);
    // Under Appendix B5 the tables print Ac and ex; otherwise they print es. Either strain is
    // shown times 1000.
    if (d.m_bShearAppendixB5 == 1) {
        h.Row("Ac,in2", "%7.1f", "Ac,mm2", "%7.0f", d.m_adShearAc, kSqInToSqMm);
        h.Plain("ex (x1000)", "%7.4f", d.m_adShearEx, 1000.0);
    } else {
        h.Plain("es (x1000)", "%7.4f", d.m_adShearEs, 1000.0);
    }
    h.Plain("theta,deg", "%7.3f", d.m_adShearTheta);
    h.Plain("beta", "%7.2f", d.m_adShearBeta);
    h.Row("Vc,kip", "%7.1f", "Vc,kN", "%7.1f", d.m_adShearVc, kKipToKn);
    h.Row("Vs_req,kip", "%7.1f", "Vs_req,kN", "%7.1f", d.m_adShearVs, kKipToKn);
    StirrupDesignRows(h, d);
    h.StirrupRow();
    h.PhiRow("Vr_max,kip", "Vr_max,kN");
    h.Row("Max_spc,in", "%7.2f", "Max_spc,m", "%7.3f", d.m_adShearMaxSpacing, kInToM);
    // The demand rows come before the provided-force row, so its marks sit under the demands they
    // are compared with. The note closes the half.
    LongitudinalDemandRows(ctx, h, d);
    h.LongitudinalRow();
    h.NoTensionSteelNote();
}

// Lays out the simplified half: the Strength rows, demands, the Vci/Vcw rows with f'c_d, then the
// same stirrup, Vr_max and longitudinal rows as the sectional half.
void SimplifiedHalf(ReportContext& ctx, ShearHalf& h) {
    const CKordelDoc& d = ctx.doc;
    StrengthRows(h, d);
    h.Row("Vu,kip", "%7.1f", "Vu,kN", "%7.1f", d.m_adVu, kKipToKn);
    h.Row("Mu,k-ft", "%7.0f", "Mu,kN-m", "%7.0f", d.m_adMu, kKipFtToKnM);
    // Mu_v reads the same m_adMu array as the Mu row above, printed to 0.1 instead of to a whole
    // number.
    h.Row("Mu_v,k-ft", "%7.1f", "Mu_v,kN-m", "%7.1f", d.m_adMu, kKipFtToKnM);
    BarStressRow(h, d);
    VciVcwRows(h, d, true);
    h.Row("Vs_req,kip", "%7.1f", "Vs_req,kN", "%7.1f", d.m_adShearVs, kKipToKn);
    StirrupDesignRows(h, d);
    h.StirrupRow();
    h.PhiRow("Vr_max,kip", "Vr_max,kN");
    h.Row("Max_spc,in", "%7.2f", "Max_spc,m", "%7.3f", d.m_adShearMaxSpacing, kInToM);
    LongitudinalDemandRows(ctx, h, d);
    h.LongitudinalRow();
    h.NoTensionSteelNote();
}

// The empirical half has no Strength II rows, no bar-stress row and no longitudinal demand block.
// Its phi x Vn,max row comes before the stirrup design rows.
void EmpiricalHalf(ReportContext& ctx, ShearHalf& h) {
    const CKordelDoc& d = ctx.doc;
    h.Row("Vu,kip", "%7.1f", "Vu,kN", "%7.1f", d.m_adVu, kKipToKn);
    h.Row("Mu_v,k-ft", "%7.1f", "Mu_v,kN-m", "%7.1f", d.m_adMu, kKipFtToKnM);
    VciVcwRows(h, d, false);
    // The Vc method texts are printed only for continuous girders with m_bVcQuarterPtsReinforced
    // set.
    if (d.m_bContinuous && d.m_bVcQuarterPtsReinforced) h.CaseRow();
    h.Row("Vs,kip", "%7.1f", "Vs,kN", "%7.1f", d.m_adShearVs, kKipToKn);
    h.Row("Vs_max,kip", "%7.1f", "Vs_max,kN", "%7.1f", d.m_adShearVsMax, kKipToKn);
    h.PhiRow("phiVn_max,kip", "phiVn_max,kN");
    StirrupDesignRows(h, d);
    h.StirrupRow();
    h.Row("Vs_spcg,kip", "%7.1f", "Vs_spcg,kN", "%7.1f", d.m_adShearVsAtMaxSpacing, kKipToKn);
    h.Row("Max_spc,in", "%7.2f", "Max_spc,m", "%7.3f", d.m_adShearMaxSpacing, kInToM);
    h.NoTensionSteelNote();
}

/// The f'c / Pf / alpha / fpo line and the crack-at-the-ends line of the LRFD methods.
void LrfdParameterLines(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    // The end values of the longitudinal reinforcement are stored as floats and cast to double for
    // each Out call.
    const float* e = d.m_anLongReinfEnd;
    // In metric, each value is converted on its own: the CG from inches with kInToM, the crack
    // location from feet with kFtToM, and the forces with kKipToKn.
    if (ctx.metric) {
        ctx.Add(Format(
            "f'c=%5.2f MPa, Pf = %6.1f kN, alpha= %5.3f deg, fpo= %6.1f MPa, 0.125*f'c=%5.2f MPa",
            Out(d.m_dBeamFc, kKsiToMpa), Out(d.m_adStrandStressFinal[kFinalStrandForce], kKipToKn),
            Out(d.m_dStrandSlopeAngle), Out(d.m_adShearPtParams[kShearFpo], kKsiToMpa),
            Out(d.m_adShearPtParams[kShearSpacingThreshold], kKsiToMpa)));
        ctx.Add(
            Format("L End:CG str=%6.3fm,Crk loc=%5.3fm,Fl_prov=%6.1fkN  R End:CG str=%6.3fm,Crk "
                   "loc=%5.3fm,"
                   "Fl_prov=%6.1fkN",
                   Out(static_cast<double>(e[kLongEndLeftCg]), kInToM),
                   Out(static_cast<double>(e[kLongEndLeftX]), kFtToM),
                   Out(static_cast<double>(e[kLongEndLeftForce]), kKipToKn),
                   Out(static_cast<double>(e[kLongEndRightCg]), kInToM),
                   Out(static_cast<double>(e[kLongEndRightX]), kFtToM),
                   Out(static_cast<double>(e[kLongEndRightForce]), kKipToKn)));
    } else {
        ctx.Add(Format(
            "f'c=%6.3f ksi, Pf=%6.1f kip, alpha=%5.3f deg, fpo=%6.1f ksi, 0.125*f'c=%5.3f ksi",
            Out(d.m_dBeamFc), Out(d.m_adStrandStressFinal[kFinalStrandForce]),
            Out(d.m_dStrandSlopeAngle), Out(d.m_adShearPtParams[kShearFpo]),
            Out(d.m_adShearPtParams[kShearSpacingThreshold])));
        ctx.Add(Format(
            "L End:CG str=%5.2fin,Crk loc=%4.1fft,Fl_prov=%6.1fkip  R End:CG "
            "str=%5.2fin,Crk loc=%4.1fft,"
            "Fl_prov=%6.1fkip",
            Out(static_cast<double>(e[kLongEndLeftCg])), Out(static_cast<double>(e[kLongEndLeftX])),
            Out(static_cast<double>(e[kLongEndLeftForce])),
            Out(static_cast<double>(e[kLongEndRightCg])),
            Out(static_cast<double>(e[kLongEndRightX])),
            Out(static_cast<double>(e[kLongEndRightForce]))));
    }
}

/// Both half tables, each opened by " ", its heading and its location line.
template <typename Rows>
void Halves(ReportContext& ctx, Rows rows) {
    // Writes the left half first, then the right. Each half gets a fresh ShearHalf, so it carries
    // its own column set.
    for (const bool right : {false, true}) {
        ctx.Add(" ");
        ShearHalf half(ctx, right);
        half.Heading();
        half.Locations();
        // rows is one of SectionalHalf, SimplifiedHalf or EmpiricalHalf. It adds that method's
        // rows under the heading and locations just written.
        rows(ctx, half);
    }
}

}  // namespace

// Builds the provided longitudinal force row. Each cell is seven wide with one decimal, followed
// by the context's mark string (used as it stands) where the steel falls short, or a blank, and
// then one more blank.
std::string LongitudinalReinforcementRow(const ReportContext& ctx, const char* label,
                                         const StressColumns& columns) {
    const CKordelDoc& d = ctx.doc;
    std::string line = PaddedLabel(label, kShearLabelWidth);
    for (const StressColumn& c : columns) {
        AppendRowCell(line, 7, 1,
                      Out(d.m_adLongReinfProvided[c.station], ctx.metric ? kKipToKn : 1.0));
        line += LongitudinalReinforcementFallsShort(d, c.station) ? ctx.strAsteriskMark : " ";
        line += ' ';
    }
    return line;
}

// Starts the block on a new page and prints the table of the chosen shear method, then the
// anchorage zone. Any other method value prints only the heading before the anchorage zone.
void WriteVerticalShearBlock(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    ctx.PageBreak();
    ctx.Add("Strength Limit State: Vertical Shear");
    ctx.Add("------------------------------------");
    switch (d.m_nShearMethod) {
        case kShearLrfdSectional:
            // The method line names the code and whether theta and beta come from Appendix B5 or
            // the general procedure.
            ctx.Add(FormatCells(
                "Method: Sectional Design Model (5.8.3) (%s), theta and beta calculated using %s",
                d.m_strSpecCode.c_str(),
                d.m_bShearAppendixB5 == 1 ? "Appendix B5" : "General Proc."));
            LrfdParameterLines(ctx);
            Halves(ctx, SectionalHalf);
            break;
        case kShearLrfdSimplified:
            ctx.Add(FormatCells("Method: Simplified Procedure (5.8.3.4.3) (%s)",
                                d.m_strSpecCode.c_str()));
            LrfdParameterLines(ctx);
            Halves(ctx, SimplifiedHalf);
            break;
        case kShearStandardVciVcw:
            ctx.Add(FormatCells("Method: Empirical Vci/Vcw (%s)", d.m_strSpecCode.c_str()));
            // The empirical method prints only f'c and alpha, without the LRFD parameter and
            // end-crack lines.
            ctx.Add(FormatCells(
                ctx.metric ? "f'c=%5.2f MPa, alpha= %5.3f deg" : "f'c=%6.3f ksi, alpha= %5.3f deg",
                Out(d.m_dBeamFc, ctx.metric ? kKsiToMpa : 1.0), Out(d.m_dStrandSlopeAngle)));
            Halves(ctx, EmpiricalHalf);
            break;
        default:
            break;
    }

    ctx.Add(" ");
    ctx.Add("Service Limit State: Pretensioned Anchorage Zone");
    ctx.Add("------------------------------------------------");
    // The rule quoted follows the design code: h/4 under LRFD and d/4 under the standard
    // specification.
    ctx.Add(d.DesignCode().IsLrfd()
                ? "Vertical stirrups resisting 4% of total P/S force must be placed within h/4 of "
                  "girder ends (LRFD 5.10.10.1)"
                : "Vertical stirrups resisting 4% of total P/S force must be placed within d/4 of "
                  "girder ends (STD 9.22.1)");
    const double* a = d.m_adAnchorZone;
    if (ctx.metric) {
        ctx.Add(FormatCells("P,anchor=%6.1f kN, As,anchor=%5.0f mm2, Anchor Zone End=%5.0f mm",
                            Out(a[kAnchorSplittingForce], kKipToKn),
                            Out(a[kAnchorSteelArea], kSqInToSqMm),
                            Out(a[kAnchorZoneLength], kInToMm)));
    } else {
        // The zone length is stored in inches and also shown in feet: 18.00 in prints as (= 1.50
        // ft).
        ctx.Add(FormatCells(
            "P,anchor=%5.1f kip, As,anchor=%4.2f in2, Anchor Zone End=%6.2f in (=%5.2f ft)",
            Out(a[kAnchorSplittingForce]), Out(a[kAnchorSteelArea]), Out(a[kAnchorZoneLength]),
            Out(a[kAnchorZoneLength] / 12.0)));
    }
}

}  // namespace kordel
