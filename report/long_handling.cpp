// Long form: the girder before it reaches the bridge. The stripping check (lifted out of the form
// at release, cases A to E), the handling check (hanging from the lifting devices) and the
// shipping check (on the truck), each with its stresses, flexural strength and stability, and the
// detensioning stresses after each strand group is cut. Marks compare the stored ksi values, so a
// metric report marks exactly what the US one does.
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "engine/checks/flexural_strength.h"
#include "engine/checks/girder_stability.h"
#include "engine/checks/handling_strength.h"
#include "engine/checks/release_stresses.h"
#include "platform/text_format.h"
#include "report/stress_cells.h"
#include "report/text_report.h"

namespace kordel {
namespace {

constexpr int kColumns = 13;

/// Letter of a stripping case, "-" for a number that names none.
const char* CaseLetter(int k) {
    static const char* const kLetters[kStripCaseCount] = {"A", "B", "C", "D", "E"};
    return k >= 0 && k < kStripCaseCount ? kLetters[k] : "-";
}

/// Stress limits of a handling table, ksi (tension and rupture negative).
struct TableLimits {
    double tension = 0;
    double compression = 0;
    double rupture = 0;
};

/// One stripping, handling or shipping table: its columns (HandlingColumnsAt, in the order of
/// their places along the girder) and its end offset.
class HandlingTable {
  public:
    HandlingTable(ReportContext& ctx, bool shipping, double endOffset)
        : m_ctx(ctx),
          m_d(ctx.doc),
          m_endOffset(endOffset),
          m_ksi(ctx.metric ? kKsiToMpa : 1.0),
          m_showMarks(ctx.doc.m_bShowAsterisks != 0) {
        const StressColumns columns = HandlingColumnsAt(m_d.m_adStationX, shipping);
        for (int c = 0; c < kColumns; ++c) {
            m_station[c] = columns.column[c].station;
            m_label[c] = columns.column[c].name;
        }
    }

    /// The column names, each over its cells.
    void Heading() {
        std::string line(8, ' ');
        for (int c = 0; c < kColumns; ++c) {
            if (c > 0) line += ' ';
            const std::string label = m_label[c];
            const std::size_t width = NarrowHandlingColumn(c) ? 6 : 7;
            line += std::string(width - std::min(width, label.size()), ' ') + label;
        }
        m_ctx.Add(std::move(line));
    }

    /// Distances of the column stations from the left girder end.
    void LocationRow() {
        std::string line = m_ctx.metric ? "Loc(m) " : "Loc(ft)";
        for (int c = 0; c < kColumns; ++c) {
            const double x = m_d.m_adStationX[m_station[c]] + m_endOffset;  // ft
            line += NarrowHandlingColumn(c) ? " " : "  ";
            line += m_ctx.metric ? Num(x * kFtToM, 6, 3) : Num(x, 6, 2);
        }
        m_ctx.Add(std::move(line));
    }

    /// Eight-character label and the thirteen stresses one blank apart.
    void Plain(const char* label, const std::function<double(int)>& value) {
        std::string line = label;
        for (int c = 0; c < kColumns; ++c) {
            if (c > 0) line += ' ';
            line += Cell(c, value(m_station[c]) * m_ksi);
        }
        m_ctx.Add(std::move(line));
    }

    /// Eight-character label, then each stress followed at once by its mark.
    void Marked(const char* label, const std::function<double(int)>& value,
                const TableLimits& lim) {
        Row(label, value, &lim);
    }

    /// A row laid out as a marked one whose values no limit judges, each followed by a blank:
    /// the stripping cases' magnitudes of the girder's moment alone (12 M / S), which carry no
    /// fibre's sign and are no stress the girder has at stripping.
    void Unjudged(const char* label, const std::function<double(int)>& value) {
        Row(label, value, nullptr);
    }

    /// "Astt" row of the tension-tie steel, in2 (mm2), with a dash where none is needed.
    void TensionSteelRow(const std::function<double(int)>& area) {
        std::string line = m_ctx.metric ? "Astt,mm2" : "Astt,in2";
        for (int c = 0; c < kColumns; ++c) {
            const double As = area(m_station[c]);
            const bool narrow = NarrowHandlingColumn(c);
            if (As > 0) {
                AppendRowCell(line, narrow ? 6 : 7, m_ctx.metric ? 1 : (narrow ? 2 : 3),
                              Out(As, m_ctx.metric ? kSqInToSqMm : 1.0));
                line += ' ';
            } else {
                line += narrow ? "    -- " : "     -- ";
            }
        }
        m_ctx.Add(std::move(line));
    }

  private:
    /// Eight-character label, then each value followed at once by its mark against `lim`, a
    /// blank where there is none.
    void Row(const char* label, const std::function<double(int)>& value, const TableLimits* lim) {
        std::string line = label;
        for (int c = 0; c < kColumns; ++c) {
            const double v = value(m_station[c]);  // ksi
            line += Cell(c, v * m_ksi);
            line += lim ? RuptureMark(v, lim->tension, lim->compression, lim->rupture, m_showMarks)
                        : ' ';
        }
        m_ctx.Add(std::move(line));
    }

    /// A stress cell, keeping a blank before its value after the label and after the mark of
    /// the cell before.
    std::string Cell(int c, double v) const {
        return NarrowHandlingColumn(c) ? SpacedNum(v, 6, 2) : SpacedNum(v, 7, 3);
    }

    ReportContext& m_ctx;
    const CKordelDoc& m_d;
    int m_station[kColumns] = {};
    const char* m_label[kColumns] = {};
    double m_endOffset;
    double m_ksi;
    bool m_showMarks;
};

/// A stress or allowable in the report's units, "%6.3f".
std::string StressText(const ReportContext& ctx, double ksi) {
    return Num(ksi * (ctx.metric ? kKsiToMpa : 1.0), 6, 3);
}

/// "Service Limit State: Stresses (ksi, Allowable: ...)" of the handling and shipping tables.
std::string AllowableTitle(const ReportContext& ctx, const TableLimits& lim) {
    return FormatCells("Service Limit State: Stresses (%s, Allowable: tens=%s/%s, comp=%s)",
                       ctx.metric ? "MPa" : "ksi", StressText(ctx, lim.tension).c_str(),
                       StressText(ctx, lim.rupture).c_str(),
                       StressText(ctx, lim.compression).c_str());
}

std::string ImpactLine(char sign, double percent) {
    return FormatCells("(%c%s%% Impact)", sign, Num(percent, 5, 2).c_str());
}

// ---- Stripping ------------------------------------------------------------------------------

/// One legend line of the stripping cases: where the girder sits, from each end.
void AddCaseLegend(ReportContext& ctx, const char* text, double left, double right) {
    const double f = ctx.metric ? kFtToM : 1.0;
    const char* unit = ctx.metric ? "m" : "ft";
    ctx.Add(FormatCells("%sBeam is supported at %s %s from left end and %s %s from right end", text,
                        Num(left * f, 5, 2).c_str(), unit, Num(right * f, 5, 2).c_str(), unit));
}

void WriteStripping(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const TableLimits lim{d.m_dReleaseTensionAllowable, d.m_dReleaseCompressionAllowable,
                          d.m_dReleaseRuptureStress};
    const char* unit = ctx.metric ? "MPa" : "ksi";
    ctx.Add("STRIPPING ANALYSIS");
    ctx.Add(FormatCells(
        "Service Limit State: Stresses (%s), f'ci =%s %s (Case %s controls, tens=%s/%s, "
        "comp=%s)",
        unit, StressText(ctx, d.m_dStripFci).c_str(), unit, CaseLetter(d.m_nStripGoverningCase),
        StressText(ctx, lim.tension).c_str(), StressText(ctx, lim.rupture).c_str(),
        StressText(ctx, lim.compression).c_str()));
    HandlingTable t(ctx, false, d.m_dStripEndOffset);
    t.Heading();
    t.LocationRow();
    t.Plain("P/S   t:", [&](int s) { return d.m_adStripPrestressTop[s]; });
    t.Plain("      b:", [&](int s) { return d.m_adStripPrestressBottom[s]; });

    for (int k = 0; k < kStripCaseCount; ++k) {
        if (d.m_abStripCaseActive[k] != 1) continue;
        if (d.m_abStripCaseConverged[k] != 1) {
            ctx.Add(FormatCells(
                "Case%s >>>WARNING: Iteration to find required initial release strength "
                "does not converge, last f'ci value=%s",
                CaseLetter(k), StressText(ctx, d.m_adStripCaseFci[k]).c_str()));
            continue;
        }
        ctx.Add(FormatCells("Case %s", CaseLetter(k)));
        t.Unjudged("Beam  t:", [&](int s) { return d.m_adStripGirderTop[s][k]; });
        t.Unjudged("      b:", [&](int s) { return d.m_adStripGirderBottom[s][k]; });
        t.Marked(
            "PS+Bm t:", [&](int s) { return d.m_adStripTotalTop[s][k]; }, lim);
        t.Marked(
            "      b:", [&](int s) { return d.m_adStripTotalBottom[s][k]; }, lim);
        if (d.m_abStripCaseTensionSteel[k] == 1) {
            t.TensionSteelRow([&](int s) { return d.m_adStripTensionSteelArea[s][k]; });
        }
    }

    ctx.Add(" ");
    const double a = d.m_dLiftSupportLeft, b = d.m_dLiftSupportRight;  // ft
    AddCaseLegend(ctx, "Case A)DL beam only,               ", 0.0, 0.0);
    AddCaseLegend(ctx, "Case B)DL beam only,               ", a, b);
    if (d.m_abStripCaseActive[kStripCaseC] == 1) {
        AddCaseLegend(ctx, "Case C)DL beam + suction,          ", a, b);
    }
    if (d.m_abStripCaseActive[kStripCaseD] == 1) {
        AddCaseLegend(ctx, "Case D)DL beam + suction (if any), ", 0.0, b);
    }
    if (d.m_abStripCaseActive[kStripCaseE] == 1) {
        AddCaseLegend(ctx, "Case E)DL beam + suction (if any), ", a, 0.0);
    }
}

// ---- Handling and shipping ------------------------------------------------------------------

/// The stress rows of a handling record with the impact down, then up.
void WriteImpactSequence(ReportContext& ctx, HandlingTable& t, const HandlingStrengthArrays& H,
                         double impactPercent, const TableLimits& lim) {
    const bool postTensioned = ctx.doc.m_nPrestressType == kPostTensioned;
    for (int dir = kImpactDown; dir <= kImpactUp; ++dir) {
        ctx.Add(ImpactLine(dir == kImpactDown ? '+' : '-', impactPercent));
        auto top = [&](int entry) {
            const int slot = HandlingStressSlot(dir, entry);
            return [&H, slot](int s) { return H.m_adStressTop[s][slot]; };
        };
        auto bottom = [&](int entry) {
            const int slot = HandlingStressSlot(dir, entry);
            return [&H, slot](int s) { return H.m_adStressBottom[s][slot]; };
        };
        t.Plain("P/S   t:", top(kHandlingStressPretension));
        t.Plain("      b:", bottom(kHandlingStressPretension));
        ctx.Add(" ");
        if (postTensioned) {
            t.Plain("P/T   t:", top(kHandlingStressPostTension));
            t.Plain("      b:", bottom(kHandlingStressPostTension));
            ctx.Add(" ");
        }
        t.Plain("Beam  t:", top(kHandlingStressMoment));
        t.Plain("      b:", bottom(kHandlingStressMoment));
        ctx.Add(" ");
        t.Marked("PS+Bm t:", top(kHandlingStressTotal), lim);
        t.Marked("      b:", bottom(kHandlingStressTotal), lim);
    }
}

/// "Strength Limit State: Flexure" with its heading, units line and dashes. Under the Standard
/// Specifications a table whose rows are reinforced concrete (`reinforced`: girder bars alone in
/// tension) heads its steel's limit As/Ab "(<0.75)" in the place of c/d "(<0.42)".
void WriteStrengthHeading(ReportContext& ctx, bool reinforced) {
    const bool lrfd = ctx.doc.DesignCode().IsLrfd();
    ctx.Add(" ");
    ctx.Add("Strength Limit State: Flexure");
    if (ctx.doc.m_bStrainCompatibility == 1) ctx.Add("Using strain compatibility");
    const std::size_t headings = ctx.lines.size();
    ctx.Add(lrfd
                ? "   Loc   Aps     dp    As     ds     c     a     fps     Mu Mr,cmp     Mr    Mcr"
                  " Mr/Mcr    phi  Mr/Mu"
                : "   Loc   Aps     dp    As     ds     c     a    f*su     Mu Mr,cmp     Mr    Mcr"
                  " Mr/Mcr    c/d  Mr/Mu");
    if (ctx.metric) {
        ctx.Add(
            lrfd
                ? "     m   mm2      m   mm2      m     m     m     MPa   kN-m   kN-m   kN-m   kN-m"
                  " (>1.2)          (>1)"
                : "     m   mm2      m   mm2      m     m     m     MPa   kN-m   kN-m   kN-m   kN-m"
                  " (>1.2) (<0.42)  (>1)");
    } else {
        ctx.Add(
            lrfd
                ? "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft   k-ft   k-ft"
                  " (>1.2)          (>1)"
                : "    ft   in2     in   in2     in    in    in     ksi   k-ft   k-ft   k-ft   k-ft"
                  " (>1.2) (<0.42)  (>1)");
    }
    if (!lrfd && reinforced) UseReinforcedSectionHeadings(ctx.lines, headings);
    ctx.AddRule(101);
}

/// True where the strength row of record H at station s and direction dir has a hogging moment
/// and no steel in the girder's top half to resist it: no strand, tendon or girder bar there.
bool HoggingWithoutTensionSteel(const HandlingStrengthArrays& H, int s, int dir) {
    return IsHogging(H.m_adMu[s][dir]) && !(H.m_adAps[s][dir] > 0) && !(H.m_adAs[s][dir] > 0);
}

/// True where the strength row of record H at station s and direction dir is marked behind Mr:
/// Mr short of Mu or of the minimum reinforcement (HandlingFlexureFallsShort), where the row has
/// a strength to judge (not a hogging moment without top steel).
bool StrengthRowFallsShort(const HandlingStrengthArrays& H, int s, int dir, CodeEdition code) {
    return !HoggingWithoutTensionSteel(H, s, dir) && HandlingFlexureFallsShort(H, s, dir, code);
}

/// True where every row of a strength table of record H, the supports at stations `left` and
/// `right` under either impact, whose tension steel is known is reinforced concrete
/// (HandlingRowReinforced), one at least: the table heads the limit of its bars. A row with no
/// steel in tension prints 0 for either ratio and decides nothing.
bool ReinforcedTable(const HandlingStrengthArrays& H, int left, int right) {
    bool reinforced = false;
    for (int dir = kImpactDown; dir <= kImpactUp; ++dir) {
        for (int s : {left, right}) {
            if (H.m_adAps[s][dir] > 0) return false;
            reinforced = reinforced || HandlingRowReinforced(H, s, dir);
        }
    }
    return reinforced;
}

/// One strength row of record H at station s with the impact in direction dir, in a table whose
/// heading is that of reinforced concrete where `reinforcedTable` (WriteStrengthHeading). A
/// hogging moment that no top steel resists has no strength to print: its row shows the moment
/// and the top fibre's cracking moment, "--" for the rest, and a note after it says that the top
/// fibre's tension limit of the stress table governs there. Mr is marked where it falls short of
/// Mu or of the minimum reinforcement (HandlingFlexureFallsShort); under the Standard
/// Specifications the section's steel stands against its limit (HandlingSteelBeyondLimit), c/d
/// of a row that counts strands, As/Ab of a row of girder bars alone, marked beyond it; a row of
/// bars alone in a table headed c/d says so in a note.
void WriteStrengthRow(ReportContext& ctx, const HandlingStrengthArrays& H, int s, int dir,
                      bool reinforcedTable) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const bool lrfd = d.DesignCode().IsLrfd();
    const bool show = d.m_bShowAsterisks != 0;
    const double ft = m ? kFtToM : 1.0;
    const double in = m ? kInToM : 1.0;
    const double in2 = m ? kSqInToSqMm : 1.0;
    const double ksi = m ? kKsiToMpa : 1.0;
    const double kft = m ? kKipFtToKnM : 1.0;
    const double Mu = H.m_adMu[s][dir], Mr = H.m_adMr[s][dir];  // k-ft
    const int side = MomentSide(Mu);
    // Mr is a magnitude in the direction of Mu.
    const bool unchecked = HoggingWithoutTensionSteel(H, s, dir);
    const bool falls = StrengthRowFallsShort(H, s, dir, d.DesignCode());
    const char* mark = falls && show ? "*" : " ";
    const double none = std::numeric_limits<double>::quiet_NaN();  // printed "--"
    const auto strength = [unchecked, none](double v) { return unchecked ? none : v; };
    // Steel the row does not hold has no depth or stress: "--" in its cells.
    const double dp = H.m_adAps[s][dir] > 0 ? strength(H.m_adDp[s][dir]) : none;    // in
    const double fps = H.m_adAps[s][dir] > 0 ? strength(H.m_adFps[s][dir]) : none;  // ksi
    const double ds = H.m_adAs[s][dir] > 0 ? strength(H.m_adDs[s][dir]) : none;     // in
    const bool reinforced = HandlingRowReinforced(H, s, dir);
    const double last = lrfd         ? H.m_adPhi[s][dir]
                        : reinforced ? H.m_adBalancedShare[s][dir]
                                     : H.m_adDepthRatio[s][dir];
    // Under the Standard Specifications the mark of the steel's limit stands after its ratio,
    // and Mr/Mu takes a place less.
    std::string limit = " ";
    if (!lrfd) limit = HandlingSteelBeyondLimit(H, s, dir, d.DesignCode()) && show ? "* " : "  ";
    const int ratioWidth = lrfd ? 6 : 5;
    // No ratio where Mu is no moment.
    const std::string mrMu = IsFlexureDemand(Mu, side) && !unchecked
                                 ? Ratio(H.m_adMrMuRatio[s][dir], kHandlingRatioCap, ratioWidth, 2)
                                 : Num(none, ratioWidth, 2);
    const std::string mrMcr =
        unchecked ? Num(none, 6, 2) : Ratio(H.m_adMrMcrRatio[s][dir], kHandlingRatioNoMcr, 6, 2);
    const double x = d.m_adStationX[s] + H.m_dEndOffset;  // ft
    // Strain compatibility has no stress block.
    const int form = H.m_anStrainCompat[s][dir];
    const double a = form == kHandlingByStrainCompatibility ? none : H.m_adA[s][dir];  // in
    ctx.Add(Num(x * ft, 6, 2) + " " + Num(H.m_adAps[s][dir] * in2, 5, m ? 0 : 2) + " " +
            Num(dp * in, 6, 2) + " " + Num(H.m_adAs[s][dir] * in2, 5, m ? 0 : 2) + " " +
            Num(ds * in, 6, 2) + " " + Num(strength(H.m_adC[s][dir]) * in, 5, 2) + " " +
            Num(strength(a) * in, 5, 2) + " " + Num(fps * ksi, 7, 1) + " " + Num(Mu * kft, 6, 0) +
            " " + Num(strength(H.m_adPhiMn[s][dir]) * kft, 6, 0) + " " +
            Num(strength(Mr) * kft, 6, 0) + mark + SpacedNum(H.m_adMcr[s][dir] * kft, 6, 0) + " " +
            mrMcr + " " + Num(strength(last), 6, 3) + limit + mrMu);
    if (unchecked) {
        AddHoggingNotCheckedNote(
            ctx, Mu, x,
            "no strands or bars in the top half; the top fibre's tension limit governs");
    }
    // A row of a design without strain compatibility solved by it, the code formulas' neutral
    // axis reaching its tension steel; a row whose solution did not balance.
    const double loc = Fin(x * ft);
    if (form == kHandlingByStrainCompatibility && d.m_bStrainCompatibility != 1) {
        ctx.Add(FormatCells(m ? "Note: At %.2f m the code formulas' neutral axis reaches the "
                                "tension steel: the strength is found by strain compatibility."
                              : "Note: At %.2f ft the code formulas' neutral axis reaches the "
                                "tension steel: the strength is found by strain compatibility.",
                            loc));
    } else if (form == kHandlingStrainUnbalanced) {
        ctx.Add(FormatCells(m ? "Note: At %.2f m strain compatibility finds no balance of forces: "
                                "the strength is that of the code formulas."
                              : "Note: At %.2f ft strain compatibility finds no balance of "
                                "forces: the strength is that of the code formulas.",
                            loc));
    }
    if (!lrfd && reinforced && !reinforcedTable) {
        ctx.Add(FormatCells(m ? "Note: At %.2f m the tension steel is girder bars alone: the c/d "
                                "column gives As/Ab, As over Ab, the steel of balanced strain "
                                "conditions; at most 0.75."
                              : "Note: At %.2f ft the tension steel is girder bars alone: the c/d "
                                "column gives As/Ab, As over Ab, the steel of balanced strain "
                                "conditions; at most 0.75.",
                            loc));
    }
}

// The title, the stress table and the strength rows of one handling stage (lifting, or shipping
// with `shipping`): the rows of both supports `left` and `right` under the downward impact, then
// under the upward one. Supports unlike in their overhangs hog unlike, and either impact may
// govern at either: every row is printed, and marked where it fails.
void WriteStageTables(ReportContext& ctx, const char* title, bool shipping, const TableLimits& lim,
                      const HandlingStrengthArrays& H, double impact, int left, int right) {
    ctx.Add(" ");
    ctx.Add(title);
    ctx.Add(AllowableTitle(ctx, lim));
    HandlingTable t(ctx, shipping, H.m_dEndOffset);
    t.Heading();
    t.LocationRow();
    WriteImpactSequence(ctx, t, H, impact, lim);

    const bool reinforced = ReinforcedTable(H, left, right);
    WriteStrengthHeading(ctx, reinforced);
    for (int dir = kImpactDown; dir <= kImpactUp; ++dir) {
        ctx.Add(ImpactLine(dir == kImpactDown ? '+' : '-', impact));
        for (int s : {left, right}) WriteStrengthRow(ctx, H, s, dir, reinforced);
    }
    if (!ctx.doc.DesignCode().IsLrfd() && reinforced) ctx.Add(kBalancedShareNote);
}

// Index of a FlangeCrackingSection in the tables of its places, mid-length for one outside them.
int PlaceIndex(int section) {
    return section >= kCracksAtMidLength && section <= kCracksAtRightSupport ? section
                                                                             : kCracksAtMidLength;
}

// Where the top flange of the girder on its two supports cracks first (FlangeCrackingSection),
// as the stability lines name it after the tilt: hanging from its lifting points, or on the
// truck's bunks.
const char* CrackingPlace(int section, bool shipping) {
    static const char* const kLifting[] = {"(at mid-length)", "(at the lifting points)",
                                           "(at the left lifting point)",
                                           "(at the right lifting point)"};
    static const char* const kShipping[] = {"(cracking at mid-length)", "(cracking at the bunks)",
                                            "(cracking at the left bunk)",
                                            "(cracking at the right bunk)"};
    return shipping ? kShipping[PlaceIndex(section)] : kLifting[PlaceIndex(section)];
}

// Where the top flange at `section` cracks (FlangeCrackingSection), as a note names it: hanging
// from the lifting points, or on the truck's bunks.
const char* FlangePlace(int section, bool shipping) {
    static const char* const kLifting[] = {"at mid-length", "at the lifting points",
                                           "at the left lifting point",
                                           "at the right lifting point"};
    static const char* const kShipping[] = {"at mid-length", "at the bunks", "at the left bunk",
                                            "at the right bunk"};
    return shipping ? kShipping[PlaceIndex(section)] : kLifting[PlaceIndex(section)];
}

// The line that says why the tilt at cracking and the factor against cracking are 0 where the top
// flange at `section` is cracked at rest: the prestress and the girder's weight crack it upright,
// with no tilt (a reader would take the 0 for a girder that rolls over). On the truck
// `atRest` holds the directions of the impact under whose load it is (m_nShipCrackedAtRest); the
// note names the one where only one is.
void AddCrackedAtRestNote(ReportContext& ctx, int section, bool shipping, int atRest) {
    const char* cracks =
        !shipping || atRest == ((1 << kImpactDown) | (1 << kImpactUp))
            ? " is cracked at rest: prestress and girder weight crack it before any tilt."
        : atRest == 1 << kImpactDown
            ? " is cracked at rest: prestress and girder weight (impact downward) crack it before "
              "any tilt."
            : " is cracked at rest: prestress and girder weight (impact upward) crack it before "
              "any tilt.";
    ctx.Add(std::string("Note: The top flange ") + FlangePlace(section, shipping) + cracks);
}

// The line that says why the factor against cracking on the truck is 0 where the top flange at
// `section` cracks at a tilt the superelevation alone reaches (m_bShipCrackedBySuperelevation).
void AddCrackedBySuperelevationNote(ReportContext& ctx, int section) {
    ctx.Add(std::string("Note: The top flange ") + FlangePlace(section, true) +
            " cracks at the superelevation alone: the road tilts the girder past its tilt at "
            "cracking.");
}

// What a stability line's cell prints: the result, or "--" where the section has no Iyy known
// (WeakAxisKnown) and the result cannot be told.
double Told(bool told, double v) {
    return told ? v : std::numeric_limits<double>::quiet_NaN();
}

// A factor of safety's cell, a blank before it after its label's colon whatever its width: the
// result (kHandlingRatioNoMcr where it is infinite, no tilt cracking the flange; 0 where it is
// not a number, no margin known, which its judge marks), or "--" where it cannot be told.
std::string FactorCell(bool told, double v) {
    const double shown = std::isinf(v) && v > 0 ? kHandlingRatioNoMcr : v >= 0 ? v : 0.0;
    return SpacedNum(Told(told, shown), 7, 3);
}

/// The factors of safety of the stability of lifting (the hanging girder's against cracking) or
/// of `shipping` (against cracking and against rollover), in the order of their lines.
struct StabilityFactors {
    StabilityFactor factor[kMostStabilityFactors];
    int count;
};
StabilityFactors StabilityFactorsOf(const CKordelDoc& d, bool shipping) {
    if (!shipping)
        return {{{"for Stability", d.m_dLiftSafetyFactor, kLeastFactorAgainstCracking}}, 1};
    return {{{"Against Cracking", d.m_dShipCrackingSafetyFactor, kLeastFactorAgainstCracking},
             {"Against Rollover", d.m_dShipFailureSafetyFactor, kLeastFactorAgainstRollover}},
            2};
}

/// True where factor `f` of design `d` is judged and falls short of its least value: a factor
/// that cannot be told without the section's Iyy (WeakAxisKnown) is not worked out, and prints
/// "--" unjudged.
bool FactorFallsShort(const CKordelDoc& d, const StabilityFactor& f) {
    return WeakAxisKnown(d) && SafetyFactorFallsShort(f.fs, f.least);
}

/// The lines of the factors of safety of lifting or of `shipping`, each the factor marked where it
/// falls short (FactorFallsShort), then its least value: "Factor of Safety for Stability:  0.671*
/// (min 1.0)".
void AddFactorLines(ReportContext& ctx, bool shipping) {
    const CKordelDoc& d = ctx.doc;
    const StabilityFactors factors = StabilityFactorsOf(d, shipping);
    for (int i = 0; i < factors.count; ++i) {
        const StabilityFactor& f = factors.factor[i];
        const bool marked = d.m_bShowAsterisks != 0 && FactorFallsShort(d, f);
        ctx.Add(FormatCells("Factor of Safety %s:%s%s (min %.1f)", f.kind,
                            FactorCell(WeakAxisKnown(d), f.fs).c_str(), marked ? "*" : " ",
                            f.least));
    }
}

// The line that says why the stability lines print "--": the section is given by its properties
// alone, with no Iyy and no outline to work it out from.
void AddWeakAxisUnknownNote(ReportContext& ctx) {
    ctx.Add(
        "Note: The stability cannot be worked out without the section's Iyy, and the section has "
        "no outline to give it: enter Iyy in Section Properties.");
}

void WriteHandling(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const bool told = WeakAxisKnown(d);
    WriteStageTables(
        ctx, "HANDLING ANALYSIS", false,
        {d.m_dReleaseTensionAllowable, d.m_dReleaseCompressionAllowable, d.m_dReleaseRuptureStress},
        d.m_LiftingArrays, d.m_dImpactHandling, kStationLeftLift, kStationRightLift);

    // Lengths in in, or m in the metric form.
    const double len = m ? kInToM : 1.0;
    const int w = m ? 4 : 3;
    const char* unit = m ? "m " : "in";
    ctx.Add(" ");
    ctx.Add("STABILITY ANALYSIS: (during handling)");
    ctx.Add(FormatCells("Initial Lateral Eccentricity  :%s %s   Initial Vertical Camber:%s %s",
                        SpacedNum(d.m_dLiftInitialEccentricity * len, 7, w).c_str(), unit,
                        SpacedNum(d.m_dLiftCamber * len, 7, w).c_str(), m ? "m" : "in"));
    ctx.Add(FormatCells("Height of C.G. above Roll Axis:%s %s   Tilt Angle             :%s rad",
                        SpacedNum(d.m_dLiftRollAxisHeight * len, 7, w).c_str(), unit,
                        SpacedNum(d.m_dLiftInitialTilt, 7, 3).c_str()));
    ctx.Add(FormatCells("Lateral Deflection of the Beam:%s %s   Tilt Angle at Cracking :%s rad%s%s",
                        SpacedNum(Told(told, d.m_dLiftLateralDeflection) * len, 7, w).c_str(), unit,
                        SpacedNum(Told(told, d.m_dLiftCrackingTilt), 7, 3).c_str(), told ? " " : "",
                        told ? CrackingPlace(d.m_nLiftCrackingSection, false) : ""));
    AddFactorLines(ctx, false);
    if (!told) AddWeakAxisUnknownNote(ctx);
    if (told && d.m_bLiftCrackedAtRest == 1)
        AddCrackedAtRestNote(ctx, d.m_nLiftCrackingSection, false, 0);
    ctx.Add(" ");
    ctx.Add(kPageBreakLine);
}

void WriteShipping(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const bool told = WeakAxisKnown(d);
    WriteStageTables(
        ctx, "SHIPPING ANALYSIS", true,
        {d.m_dShipTensionAllowable, d.m_dShipCompressionAllowable, d.m_dShipRuptureStress},
        d.m_ShippingArrays, d.m_dImpactShipping, kStationLeftShip, kStationRightShip);

    ctx.Add(" ");
    ctx.Add("STABILITY ANALYSIS: (during shipping)");
    if (m) {
        ctx.Add(
            FormatCells("Transport Stiff :%s kN-m/rad   Beam C. G. Above Road :%s m    "
                        "Transverse Dist :%s m",
                        NonZeroCell(d.m_dTransportStiffness * kInToM * kKipToKn, 6, 0).c_str(),
                        Num(d.m_dBeamCgAboveRoad * kInToM, 6, 3).c_str(),
                        Num(d.m_dDualTireDistance * kInToM, 6, 3).c_str()));
        ctx.Add(FormatCells("Super Elevation :%s rad        Roll Center Above Road:%s m",
                            Num(d.m_dSuperElevation, 6, 4).c_str(),
                            Num(d.m_dRollCenterAboveRoad * kInToM, 6, 3).c_str()));
    } else {
        ctx.Add(FormatCells(
            "Transport Stiff :%s k-in/rad   Beam C. G. Above Road :%s in   "
            "Transverse Dist :%s in",
            NonZeroCell(d.m_dTransportStiffness, 6, 0).c_str(),
            Num(d.m_dBeamCgAboveRoad, 6, 2).c_str(), Num(d.m_dDualTireDistance, 6, 2).c_str()));
        ctx.Add(FormatCells("Super Elevation :%s rad        Roll Center Above Road:%s in",
                            Num(d.m_dSuperElevation, 6, 4).c_str(),
                            Num(d.m_dRollCenterAboveRoad, 6, 2).c_str()));
    }
    // The place where the flange cracks first comes after the line's last cell, the tilt at
    // failure, and so says it is the place of cracking.
    ctx.Add(
        FormatCells("Tilt Angle at Cracking           :%s rad   "
                    "Tilt Angle at Failure            :%s rad%s%s",
                    SpacedNum(Told(told, d.m_dShipCrackingTilt), 7, 3).c_str(),
                    SpacedNum(Told(told, d.m_dShipFailureTilt), 7, 3).c_str(), told ? " " : "",
                    told ? CrackingPlace(d.m_nShipCrackingSection, true) : ""));
    // A flange cracked at rest cracks at no tilt and with no lateral deflection: the line names
    // none rather than the deflection the tilt would have gone with.
    const int atRest = told ? d.m_nShipCrackedAtRest : 0;
    const bool deflectionAtCracking = told && atRest == 0;
    if (m) {
        ctx.Add(FormatCells(
            "Lateral Deflection at Cracking   :%s m     "
            "Lateral Deflection at Failure    :%s m",
            SpacedNum(Told(deflectionAtCracking, d.m_dShipLateralDeflection) * kInToM, 7, 4)
                .c_str(),
            SpacedNum(Told(told, d.m_dShipFailureDeflection) * kInToM, 7, 4).c_str()));
    } else {
        ctx.Add(FormatCells(
            "Lateral Deflection at Cracking   :%s in    "
            "Lateral Deflection at Failure    :%s in",
            SpacedNum(Told(deflectionAtCracking, d.m_dShipLateralDeflection), 7, 3).c_str(),
            SpacedNum(Told(told, d.m_dShipFailureDeflection), 7, 3).c_str()));
    }
    AddFactorLines(ctx, true);
    if (!told) AddWeakAxisUnknownNote(ctx);
    if (atRest != 0) AddCrackedAtRestNote(ctx, d.m_nShipCrackingSection, true, atRest);
    if (told && atRest == 0 && d.m_bShipCrackedBySuperelevation == 1)
        AddCrackedBySuperelevationNote(ctx, d.m_nShipCrackingSection);
    ctx.Add(" ");
    if (d.m_bDetensioningAnalysis == 0 || d.m_nPrestressType == kPostTensioned) ctx.PageBreak();
}

// ---- Detensioning ---------------------------------------------------------------------------

void WriteDetensioning(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double ksi = m ? kKsiToMpa : 1.0;
    const double ft = m ? kFtToM : 1.0;
    const double in = m ? kInToMm : 1.0;
    // Only the sections and stages the arrays hold are read, whatever the counts say.
    const int sections = std::clamp(d.m_nDetensionSections, 0, kMaxDetensionSections);
    const int groups = std::clamp(d.m_nStrandGroupCount, 0, kMaxStrandGroups);

    ctx.Add(FormatCells("DETENSIONING (%s, Allowable: tens=%s, comp=%s)", m ? "MPa" : "ksi",
                        StressText(ctx, d.m_dAllowReleaseTension).c_str(),
                        StressText(ctx, d.m_dAllowReleaseCompression).c_str()));
    ctx.Add("Grp Str   C.G.  Loc      Lt");
    std::string heading = m ? "           mm    m :" : "           in   ft :";
    for (int i = 0; i < sections; ++i) heading += SpacedNum(d.m_adDetensionSection[i] * ft, 7, 2);
    ctx.Add(heading);

    for (int j = 0; j < groups; ++j) {
        // The cutting order the check took names 1-based groups; an entry that names no group in
        // use prints "--" in place of the group and its data rather than reading a stray record.
        const int g = d.m_anDetensionCutOrder[j];
        const bool known = g >= 1 && g <= groups;
        std::string top, bottom;
        if (known) {
            const StrandGroup& G = d.m_aStrandGroup[g - 1];
            const double n = G[kGroupStrands];
            const std::string count = std::isfinite(n) && std::fabs(n) < 10.0
                                          ? FormatCells("%1d", static_cast<int>(n))
                                          : "-";
            top = FormatCells("%3d  %s E%s   t:", g, count.c_str(),
                              SpacedNum(G[kGroupElevationEnd] * in, 7, 3).c_str());
            bottom = FormatCells("       M%s   b:",
                                 SpacedNum(G[kGroupElevationDrape] * in, 7, 3).c_str());
        } else {
            top = FormatCells("%3s  %s E%s   t:", "--", "-",
                              SpacedNum(std::numeric_limits<double>::quiet_NaN(), 7, 3).c_str());
            bottom = FormatCells("       M%s   b:",
                                 SpacedNum(std::numeric_limits<double>::quiet_NaN(), 7, 3).c_str());
        }
        // Past the first section whose bottom fibre is in tension, the stresses are left out.
        auto cells = [&](std::string& line, int table) {
            bool tensionSeen = false;
            for (int i = 0; i < sections; ++i) {
                if (d.m_aDetensionStress[kDetensionBottom][j][i] < 0) {
                    if (tensionSeen) {
                        line += SpacedNum(std::numeric_limits<double>::quiet_NaN(), 7, 3);
                        continue;
                    }
                    tensionSeen = true;
                }
                line += SpacedNum(d.m_aDetensionStress[table][j][i] * ksi, 7, 3);
            }
        };
        cells(top, kDetensionTop);
        cells(bottom, kDetensionBottom);
        ctx.Add(std::move(top));
        ctx.Add(std::move(bottom));
    }
    ctx.PageBreak();
}

}  // namespace

HandlingMarks HandlingStageMarks(const CKordelDoc& d, HandlingStage stage) {
    HandlingMarks marks;
    marks.smallestMrMu = std::numeric_limits<double>::quiet_NaN();
    const bool shipping = stage == HandlingStage::kShipping;
    const StressColumns columns = HandlingColumnsAt(d.m_adStationX, shipping);
    double worst = 0;  // ksi beyond its limit, of the worst stress marked failing
    // A stress failing its table's limits, `v` (ksi) with `mark`, in the column headed `column`
    // (at `at`, ft from the girder's left end) of case `k`: the worst so far where it lies
    // farthest beyond them.
    const auto failing = [&](double v, char mark, const TableLimits& lim, const char* column,
                             double at, int k) {
        ++marks.stressesMarked;
        const double excess = StressExcess(v, lim.tension, lim.compression);
        if (marks.worstCase >= 0 && !(excess > worst)) return;
        worst = excess;
        marks.worstCase = k;
        marks.worstStress = v;
        marks.worstMark = mark;
        marks.worstColumn = column;
        marks.worstAt = at;
    };
    if (stage == HandlingStage::kStripping) {
        // The release stresses the stripping cases print, judged as the design tools judge them.
        for (const PrintedReleaseStress& c : PrintedReleaseStresses(d)) {
            if (c.table == kReleaseTable) continue;
            ++marks.stressCells;
            if (c.mark == ReleaseMark::Failing) {
                failing(c.stress, RuptureMark(c.stress, c.tension, c.compression, c.withSteel),
                        {c.tension, c.compression, c.withSteel}, c.column, c.at, c.table);
            } else if (c.mark == ReleaseMark::BondedSteel) {
                ++marks.bondedSteel;
                if (marks.steelCase >= 0 && !(c.steel > marks.steelArea)) continue;
                marks.steelCase = c.table;
                marks.steelArea = c.steel;
                marks.steelColumn = c.column;
                marks.steelAt = c.at;
            }
        }
        return marks;
    }
    const StabilityFactors factors = StabilityFactorsOf(d, shipping);
    for (int i = 0; i < factors.count && WeakAxisKnown(d); ++i) {
        const StabilityFactor& f = factors.factor[i];
        ++marks.factors;
        if (!FactorFallsShort(d, f)) continue;
        // A factor that is not a number is shown, and taken, as 0.
        marks.factorMarked[marks.factorsMarked++] = {f.kind, f.fs >= 0 ? f.fs : 0.0, f.least};
    }
    const HandlingStrengthArrays& H = shipping ? d.m_ShippingArrays : d.m_LiftingArrays;
    const TableLimits lim =
        shipping ? TableLimits{d.m_dShipTensionAllowable, d.m_dShipCompressionAllowable,
                               d.m_dShipRuptureStress}
                 : TableLimits{d.m_dReleaseTensionAllowable, d.m_dReleaseCompressionAllowable,
                               d.m_dReleaseRuptureStress};
    const int left = shipping ? kStationLeftShip : kStationLeftLift;
    const int right = shipping ? kStationRightShip : kStationRightLift;
    double worstRow = 0;  // Mr/Mu of the worst marked row
    for (int dir = kImpactDown; dir <= kImpactUp; ++dir) {
        const int slot = HandlingStressSlot(dir, kHandlingStressTotal);
        for (int c = 0; c < columns.count; ++c) {
            const int s = columns.column[c].station;
            for (const double v : {H.m_adStressTop[s][slot], H.m_adStressBottom[s][slot]}) {
                ++marks.stressCells;
                const char mark = RuptureMark(v, lim.tension, lim.compression, lim.rupture);
                if (mark != ' ')
                    failing(v, mark, lim, columns.column[c].name,
                            d.m_adStationX[s] + H.m_dEndOffset, dir);
            }
        }
        for (const int s : {left, right}) {
            ++marks.strengthRows;
            const double Mu = H.m_adMu[s][dir];  // k-ft
            const bool demand =
                IsFlexureDemand(Mu, MomentSide(Mu)) && !HoggingWithoutTensionSteel(H, s, dir);
            if (StrengthRowFallsShort(H, s, dir, d.DesignCode()) ||
                HandlingSteelBeyondLimit(H, s, dir, d.DesignCode())) {
                ++marks.strengthMarked;
                const double ratio =
                    demand ? H.m_adMrMuRatio[s][dir] : std::numeric_limits<double>::infinity();
                if (marks.worstRowCase < 0 || ratio < worstRow) {
                    worstRow = ratio;
                    marks.worstRowCase = dir;
                    marks.worstRowAt = d.m_adStationX[s] + H.m_dEndOffset;
                    marks.worstRowMrMu = H.m_adMrMuRatio[s][dir];
                }
            }
            if (demand && !(H.m_adMrMuRatio[s][dir] >= marks.smallestMrMu))
                marks.smallestMrMu = H.m_adMrMuRatio[s][dir];
        }
    }
    return marks;
}

void WriteHandlingBlock(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    if (StrippingTableHoldsRelease(d)) WriteStripping(ctx);
    if (d.m_bCheckHandling == 1) {
        WriteHandling(ctx);
        WriteShipping(ctx);
    }
    if (ChecksDetensioning(d)) WriteDetensioning(ctx);
}

}  // namespace kordel
