// Long form: continuity analysis of a continuous girder. The bridge data of the whole chain, the
// static composite loads of the continuous-beam solver at the tenth points of every span, the
// moving-load envelopes of each vehicle by lane, axle and tandem loading, and the time-dependent
// restraint moments. Everything printed is a result of the live-load and continuity stages.
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "platform/text_format.h"
#include "report/long_input_common.h"
#include "report/text_report.h"

namespace kordel {

namespace {

using namespace long_input;

/// Rotations of the US moving-load tables are printed in radian x 10^3.
constexpr double kRotationScale = 1000.0;

/// The tables one vehicle's moving loads fill.
struct VehicleTables {
    // Printed as the vehicle number in the moving-load table titles; TablesOf sets it to 1 for
    // vehicle 1 and to 2 for any other vehicle value.
    int number;  ///< 1 or 2
    // Held by reference to the document's vehicle record, so a VehicleTables must not outlive the
    // CKordelDoc it was built from.
    const LiveLoadVehicle& vehicle;
    // Each envelope pointer is indexed [span][tenth point][value], with spans counted from 1; a
    // loading's maximum sits at MaxValueOf(loading) and its minimum at the next value.
    const SpanEnvelope* moment;                     ///< maximum and minimum moment, kip-ft
    const SpanEnvelope* shearAtMoment;              ///< shear with those moments, kip
    const SpanEnvelope* shear;                      ///< maximum and minimum shear, kip
    const SpanEnvelope* momentAtShear;              ///< moment with those shears, kip-ft
    const SpanEnvelope* deflection;                 ///< in
    const SpanEnvelope* rotation;                   ///< radian
    // Indexed [support][value], with supports 1 to spans + 1, so one more row is read than there
    // are spans.
    const double (*reaction)[kSpanEnvelopeValues];  ///< per support, kip
};

// Chooses, by vehicle number, which of the document's envelope arrays play the moment, shear,
// companion, deflection, rotation and reaction roles; the field order of VehicleTables decides
// each role, not the envelope numbering.
VehicleTables TablesOf(const CKordelDoc& d, int vehicle) {
    if (vehicle == 1) {
        // Vehicle 1: shear with the maximum moments comes from envelope 8, while envelope 6 holds
        // the shear maxima themselves.
        return {1,
                d.m_recVehicle1,
                d.m_aSpanEnvelope5,
                d.m_aSpanEnvelope8,
                d.m_aSpanEnvelope6,
                d.m_aSpanEnvelope7,
                d.m_aSpanEnvelope15,
                d.m_aSpanEnvelope16,
                d.m_aSpanMaxReaction1};
    }
    // Every vehicle value other than 1 lands here, so any caller that is not asking for vehicle 1
    // receives vehicle 2's tables.
    return {2,
            d.m_recVehicle2,
            d.m_aSpanEnvelope9,
            d.m_aSpanEnvelope12,
            d.m_aSpanEnvelope10,
            d.m_aSpanEnvelope11,
            d.m_aSpanEnvelope17,
            d.m_aSpanEnvelope18,
            d.m_aSpanMaxReaction2};
}

/// The three loadings of a moving-load table: value numbers of the maximum (the minimum is the
/// next one) and the word of the title.
enum class Loading { Lane, Axle, Tandem };
// Only the maximum's value number is returned; callers take the minimum as this number plus one,
// so each loading's max and min must be adjacent value slots.
int MaxValueOf(Loading l) {
    return l == Loading::Lane ? kSpanLaneMax
                              : (l == Loading::Axle ? kSpanTruckMax : kSpanTandemMax);
}
// The word goes into the "(%s Load)" part of a moving-load table title.
const char* TitleWordOf(Loading l) {
    return l == Loading::Lane ? "Lane" : (l == Loading::Axle ? "Axle" : "Tandem");
}

/// Location of tenth point k of span i, in the report's units.
double TenthPointX(const ReportContext& ctx, int span, int k) {
    // The floating division keeps fractional tenths: for an 80 ft span and k = 3 the point lies at
    // 0.3 x 80 = 24 ft, which Conv turns into metres with kFtToM.
    return Conv(ctx, k / 10.0 * ctx.doc.m_adSpanLength[span], kFtToM);
}

/// The loads on the chain and the vehicles, then the live-load options.
void WriteChainLoads(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // Distributed loads are stored in klf; this lambda converts them with kKlfToKnPerM for each
    // load line below.
    auto klf = [&](double x) { return Conv(ctx, x, kKlfToKnPerM); };
    ctx.Add("");
    ctx.Add("Loads on Continuous Structure:");
    ctx.Add("------------------------------");
    ctx.Add("Composite Dead Load:");
    // Both unit forms keep the same %6.3f cell, so only the unit word changes between them.
    ctx.Add(
        FormatCells(m ? "  Barriers=%6.3f kN/m" : "  Barriers=%6.3f klf", klf(d.m_dBarrierLoad)));
    ctx.Add(FormatCells(m ? "  FWS=     %6.3f kN/m" : "  FWS=     %6.3f klf",
                        klf(d.m_dWearingSurfaceLoad)));
    ctx.Add(FormatCells(m ? "  Other=   %6.3f kN/m" : "  Other=   %6.3f klf",
                        klf(DeckOf(d).otherComposite)));
    ctx.Add("");
    ctx.Add("Composite Live Load:");
    ctx.Add(FormatCells(m ? "   Pedest   = %5.3f kN/m" : "   Pedest   = %5.3f klf",
                        klf(d.m_dPedestrianLoad)));
    // Only vehicles flagged as included are described, vehicle 1 first; the last argument is true
    // only for vehicle 1.
    if (d.m_recVehicle1.m_bIncluded) WriteVehicleLines(ctx, 1, true);
    if (d.m_recVehicle2.m_bIncluded) WriteVehicleLines(ctx, 2, false);
    // Written after both vehicles, whether or not either one is included.
    WriteCombinationNote(ctx, false);

    // The "Options:" label appears once: the lowboy check takes it, and the double-truck line is
    // then indented under it; without the lowboy check the double-truck line takes the label
    // itself.
    if (d.m_bCheckLowboy) {
        ctx.Add("   Options: Check CA 'lowboy' (Caltrans 3.6.1.3.1)");
        if (d.m_bIncreasedDoubleTruck) ctx.Add("            Double Truck has been modified");
    } else if (d.m_bIncreasedDoubleTruck) {
        ctx.Add("   Options: Double Truck has been modified");
    }
}

/// One static-load table under `heading` (the two loads' names over their halves): value
/// `first` (left half) and value `second` (right half) of the static span tables and of the
/// support reactions.
void WriteStaticTable(ReportContext& ctx, const char* heading, int first, int second) {
    // Writes one static composite-load table: the heading names the two loads, and value `first`
    // fills the left half while value `second` fills the right.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto kip = [&](double x) { return Conv(ctx, x, kKipToKn); };
    ctx.Add("Continuity Analysis: Static Loads");
    ctx.Add("---------------------------------");
    ctx.Add(" ");
    ctx.Add(heading);
    // One column set for each half: moment, shear, deflection, rotation and the reaction of that
    // load.
    ctx.Add(m ? "Loc(m)  M(kN-m)  V(kN) Def(mm)  Rot(rad)  Rxn(kN)  M(kN-m)   V(kN) Def(mm)  "
                "Rot(rad)  Rxn(kN)"
              : "Loc(ft) M(k-ft) V(kip) Def(in)  Rot(rad) Rxn(kip)  M(k-ft)  V(kip) Def(in)  "
                "Rot(rad) Rxn(kip)");
    // Spans are numbered from 1 to ChainSpans(d), both here and in the envelope and support
    // arrays.
    const int spans = ChainSpans(d);
    for (int i = 1; i <= spans; ++i) {
        // A span's header line prints the reactions of support i, the support at the span's left
        // end, placed under the two Rxn columns.
        ctx.Add(FormatCells(
            "Span:%2d                                    %6.1f                                  "
            "    %6.1f",
            i, kip(d.m_aSpanSummary[i][first]), kip(d.m_aSpanSummary[i][second])));
        // Each tenth point of the span gets one row, starting with k = 0 at the left support.
        for (int k = 0; k < kSpanTenthPoints; ++k) {
            // Gathers moment, shear, deflection and rotation of value v at point (i, k); the
            // rotation goes through no unit conversion because both forms print it in radians.
            auto values = [&](int v) {
                struct Four {
                    double mo, sh, de, ro;
                };
                return Four{Conv(ctx, d.m_aSpanEnvelope1[i][k][v], kKipFtToKnM),
                            kip(d.m_aSpanEnvelope2[i][k][v]),
                            Conv(ctx, d.m_aSpanEnvelope14[i][k][v], kInToMm),
                            Fin(d.m_aSpanEnvelope13[i][k][v])};
            };
            // `a` fills the left half of the row and `b` the right, in the order given by the
            // heading.
            const auto a = values(first), b = values(second);
            const double x = TenthPointX(ctx, i, k);
            // A deflection to 0.1 mm (0.004 in), as fine as the US cell's 0.01 in.
            ctx.Add(m ? FormatCells("%6.2f %7.1f  %6.1f   %5.1f  %8.5f           %7.1f  %6.1f   "
                                    "%5.1f  %8.5f",
                                    x, a.mo, a.sh, a.de, a.ro, b.mo, b.sh, b.de, b.ro)
                      : FormatCells("%6.2f %7.1f  %6.1f   %5.2f  %8.5f           %7.1f  %6.1f   "
                                    "%5.2f  %8.5f",
                                    x, a.mo, a.sh, a.de, a.ro, b.mo, b.sh, b.de, b.ro));
        }
    }
    // The support after the last span: the support tables hold a slot per support.
    ctx.Add(FormatCells(
        "                                           %6.1f                                      "
        "%6.1f",
        kip(d.m_aSpanSummary[spans + 1][first]), kip(d.m_aSpanSummary[spans + 1][second])));
    // Each static table ends on a page-break line followed by a blank line.
    ctx.Add(kPageBreakLine);
    ctx.Add(" ");
}

/// One moving-load table of a vehicle for one loading.
void WriteMovingTable(ReportContext& ctx, const VehicleTables& t, Loading loading) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // `lo` is the minimum slot that directly follows the maximum; for example, if kSpanLaneMax
    // were 0, the lane minimum would be read from slot 1.
    const int hi = MaxValueOf(loading), lo = hi + 1;
    auto kip = [&](double x) { return Conv(ctx, x, kKipToKn); };
    auto kft = [&](double x) { return Conv(ctx, x, kKipFtToKnM); };
    // Metric rotations stay in radians; US rotations are scaled by 1000, so 0.00123 rad prints as
    // 1.23 in the "Rot(rad x 10^3)" columns.
    auto rot = [&](double x) { return Fin(m ? x : x * kRotationScale); };

    // The title carries the vehicle number from TablesOf and the loading's word, for example
    // "Vehicle 2 (Tandem Load)".
    ctx.Add(FormatCells("Continuity Analysis: Moving Loads Vehicle %d (%s Load)", t.number,
                        TitleWordOf(loading)));
    ctx.Add("-------------------------------------------------------");
    ctx.Add(m ? "Units: V(kN), M(kN-m), Def(mm), Rot(rad)"
              : "Units: V(kip), M(k-ft), Def(in), Rot(rad x 10^3)");
    // The column order is maximum and minimum moment, each with its companion shear, then maximum
    // and minimum shear, each with its companion moment, then deflection and rotation pairs.
    ctx.Add(m ? "        +Mmax-----V      -Mmax-----V     +Vmax------M     -Vmax------M      +Def  "
                " -Def       +Rot     -Rot"
              : "         +Mmax------V    -Mmax------V  +Vmax-------M   -Vmax-------M   +Def   "
                "-Def   +Rot   -Rot");
    ctx.Add("Location");
    const int spans = ChainSpans(d);
    for (int i = 1; i <= spans; ++i) {
        // Each span opens with the maximum and minimum reactions of its left support, support i.
        ctx.Add(FormatCells(m ? "Span:%2d   Support%2d Max Rxns:%7.1f/%7.1f kN"
                              : "Span:%2d   Support%2d Max Rxns:%7.1f/%7.1f kip",
                            i, i, kip(t.reaction[i][hi]), kip(t.reaction[i][lo])));
        for (int k = 0; k < kSpanTenthPoints; ++k) {
            // The thirteen cells follow the column header order: the location, then four
            // moment/shear pairs, then the deflection max and min, then the rotation max and min.
            const double v[13] = {TenthPointX(ctx, i, k),
                                  kft(t.moment[i][k][hi]),
                                  kip(t.shearAtMoment[i][k][hi]),
                                  kft(t.moment[i][k][lo]),
                                  kip(t.shearAtMoment[i][k][lo]),
                                  kip(t.shear[i][k][hi]),
                                  kft(t.momentAtShear[i][k][hi]),
                                  kip(t.shear[i][k][lo]),
                                  kft(t.momentAtShear[i][k][lo]),
                                  Conv(ctx, t.deflection[i][k][hi], kInToMm),
                                  Conv(ctx, t.deflection[i][k][lo], kInToMm),
                                  rot(t.rotation[i][k][hi]),
                                  rot(t.rotation[i][k][lo])};
            // The metric rotation cells keep five decimals because they print radians; the US
            // cells print radian x 10^3 to two decimals.
            ctx.Add(
                m ? FormatCells("%6.2f %7.1f %6.1f   %7.1f %6.1f   %6.1f %7.1f   %6.1f %7.1f   "
                                "%6.2f %6.2f   %8.5f %8.5f",
                                v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                v[11], v[12])
                  : FormatCells("%6.2f %7.1f %6.1f  %7.1f %6.1f  %5.1f %7.1f  %6.1f %7.1f  %5.2f "
                                "%6.2f  %5.2f %6.2f",
                                v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                v[11], v[12]));
        }
    }
    // The last support, spans + 1, has no span of its own, so its reactions get their own line
    // after the loop.
    ctx.Add(FormatCells(m ? "           Support%2d Max Rxns:%7.1f/%7.1f kN"
                          : "           Support%2d Max Rxns:%7.1f/%7.1f kip",
                        spans + 1, kip(t.reaction[spans + 1][hi]), kip(t.reaction[spans + 1][lo])));
}

/// The moving-load tables of one vehicle with their notes and page breaks.
void WriteVehicleTables(ReportContext& ctx, int vehicle) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // The vehicle record and all of its envelope pointers come from one TablesOf lookup.
    const VehicleTables t = TablesOf(d, vehicle);
    const LiveLoadVehicle& v = t.vehicle;
    // The metric form prints the lane and axle tables of every included vehicle.
    const bool lane =
        m || v.m_dLaneLoad != 0.0 || v.m_dLaneMomentLoad != 0.0 || v.m_dLaneShearLoad != 0.0;
    // In US units an axle table needs more than one axle, so a single-axle vehicle without lane
    // loads prints at most its tandem table.
    const bool axle = m || v.m_nAxleCount > 1;
    // The tandem table follows the vehicle's own flag in both unit forms.
    const bool tandem = v.m_bIncludeTandem != 0;

    // Vehicle 1 puts a page-break line and a blank after each of its tables, except the tandem
    // table; vehicle 2 uses the spacing of the loop below.
    if (vehicle == 1) {
        if (lane) {
            WriteMovingTable(ctx, t, Loading::Lane);
            ctx.Add(kPageBreakLine);
            ctx.Add(" ");
        }
        if (axle) {
            WriteMovingTable(ctx, t, Loading::Axle);
            // The double-truck note needs both an LRFD design code and a vehicle named exactly
            // "HL-93".
            if (d.DesignCode().IsLrfd() && v.m_strName == "HL-93") {
                ctx.Add("Note: LRFD double-truck check is included in axle results.");
            }
            ctx.Add(kPageBreakLine);
            ctx.Add(" ");
        }
        if (tandem) {
            WriteMovingTable(ctx, t, Loading::Tandem);
            // The note is printed only under the tandem table and only when the lowboy check is
            // on; its wording depends on the unit form.
            if (d.m_bCheckLowboy) {
                ctx.Add(m ? "Note: CA Lowboy check (CA 3.6.1.3.1) is included in tandem results."
                          : "Note: Double tandem check is included in tandem results.");
            }
            // Unlike the tables above it, the tandem table ends on the page-break line with no
            // blank after it.
            ctx.Add(kPageBreakLine);
        }
        return;
    }
    // Vehicle 2's lane and axle tables share one loop; each one it prints is closed by a
    // page-break line.
    for (Loading l : {Loading::Lane, Loading::Axle}) {
        if (!(l == Loading::Lane ? lane : axle)) continue;
        // In the US form a blank line comes before each table; the metric form starts each table
        // directly.
        if (!m) ctx.Add(" ");
        WriteMovingTable(ctx, t, l);
        ctx.Add(kPageBreakLine);
    }
    if (tandem) {
        ctx.Add(" ");
        WriteMovingTable(ctx, t, Loading::Tandem);
        // Only the US form closes vehicle 2's tandem table with a blank line and a page-break
        // line.
        if (!m) {
            ctx.Add(" ");
            ctx.Add(kPageBreakLine);
        }
    }
}

/// Metric form: the summary of one vehicle's envelopes by loading, span by span.
void WriteMetricSummaryTable(ReportContext& ctx, int vehicle) {
    const CKordelDoc& d = ctx.doc;
    // The summary reads from the same envelope pointers as the full moving-load tables, so both
    // print the same values.
    const VehicleTables t = TablesOf(d, vehicle);
    ctx.Add(
        "         |--------- LANE LOAD ---------|   |-------- AXLE LOAD ----------|   |-------- "
        "TANDEM LOAD ---------|");
    ctx.Add(
        "         Mmax(+) Mmax(-) Vmax(+) Vmax(-)   Mmax(+) Mmax(-) Vmax(+) Vmax(-)    Mmax(+) "
        "Mmax(-) Vmax(+) Vmax(-)");
    ctx.Add(
        "Location  (kN-m)  (kN-m)  (kN)    (kN)      (kN-m)  (kN-m)  (kN)    (kN)       (kN-m)  "
        "(kN-m)  (kN)    (kN)");
    const int spans = ChainSpans(d);
    for (int i = 1; i <= spans; ++i) {
        // The span header line gives the span length, converted from feet to metres.
        ctx.Add(FormatCells("Span:%2d  (%6.2f m)", i, Conv(ctx, d.m_adSpanLength[i], kFtToM)));
        for (int k = 0; k < kSpanTenthPoints; ++k) {
            // Twelve cells are filled: four (Mmax+, Mmax-, Vmax+, Vmax-) for each of the three
            // loadings, in the order lane, axle, tandem, which matches the header.
            double v[12];
            int n = 0;
            // Tandem columns are filled whether or not the vehicle includes a tandem, and lane and
            // axle columns whatever the vehicle's lane loads or axle count.
            for (Loading l : {Loading::Lane, Loading::Axle, Loading::Tandem}) {
                const int hi = MaxValueOf(l);
                v[n++] = Conv(ctx, t.moment[i][k][hi], kKipFtToKnM);
                v[n++] = Conv(ctx, t.moment[i][k][hi + 1], kKipFtToKnM);
                v[n++] = Conv(ctx, t.shear[i][k][hi], kKipToKn);
                v[n++] = Conv(ctx, t.shear[i][k][hi + 1], kKipToKn);
            }
            // The location cell is the fraction of span, for example 0.30 at k = 3, not a
            // distance.
            ctx.Add(FormatCells(
                "  %4.2f  %7.1f %7.1f %7.1f %7.1f    %7.1f %7.1f %7.1f %7.1f   %7.1f %7.1f "
                "%7.1f %7.1f",
                k / 10.0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                v[11]));
        }
    }
}

// Vehicle 1's summary opens with a blank line, while vehicle 2's summary opens on a new page.
void WriteMetricSummaries(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    if (d.m_recVehicle1.m_bIncluded) {
        ctx.Add(" ");
        ctx.Add("Continuity Analysis: Moving Loads Vehicle 1");
        ctx.Add("-------------------------------------------");
        WriteMetricSummaryTable(ctx, 1);
    }
    if (d.m_recVehicle2.m_bIncluded) {
        ctx.PageBreak();
        ctx.Add("Continuity Analysis: Moving Loads Vehicle 2");
        ctx.Add("---------------------------------");
        WriteMetricSummaryTable(ctx, 2);
    }
    // The page break is written even when neither vehicle is included.
    ctx.PageBreak();
}

/// The time-dependent restraint analysis: inputs, then one row per time step.
void WriteTimeDependent(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // Only the US form puts a blank line before the heading.
    if (!m) ctx.Add(" ");
    ctx.Add("Time-Dependent Analysis");
    ctx.Add("-----------------------");
    ctx.Add("Ref: NCHRP Report 322 (based on ACI-209)");
    ctx.Add(" ");
    ctx.Add("                                           Beam   Deck");
    ctx.Add("                                           ----   ----");
    ctx.Add(FormatCells("Ultimate shrinkage strain, e-su (x10^6)  %6.0f %6.0f",
                        Fin(d.m_dBeamUltimateShrinkage), Fin(d.m_dDeckUltimateShrinkage)));
    ctx.Add(FormatCells("Ultimate creep coefficient, v-ult        %6.2f", Fin(d.m_dUltimateCreep)));
    ctx.Add(" ");
    ctx.Add(FormatCells("Transfer           : %6.2f days", Fin(d.m_dTransferAge)));
    ctx.Add(FormatCells("Age at continuity  : %6.0f days", Fin(d.m_dAgeAtContinuity)));
    ctx.Add(FormatCells("Age at deck casting: %6.0f days", Fin(d.m_dAgeAtDeckCasting)));
    ctx.Add(" ");

    const auto& R = d.m_aTimeDependent;
    // The span count of the restraint analysis decides which restraint moments exist: exterior
    // from 2 spans, interior left and right from 3, and interior from 4.
    const int scheme = d.m_nTdSpanCount;  // 2 spans, 3 spans, or more
    // ClampCount caps the printed steps at kTdTimeSlots - 1; the loops below read result column s
    // + 1 for step s.
    const int steps = ClampCount(d.m_nTdTimeCount, kTdTimeSlots - 1);
    // Strand stress of a step, psi: the mean of both strand series where there are interior
    // supports, else the exterior series.
    auto strandPsi = [&](int c) {
        // For example, an exterior series at 150000 psi and an interior series at 140000 psi give
        // 145000 psi, which prints as 145.0 ksi in the US form.
        return scheme >= 3 ? (R[kTdStrandExterior][c] + R[kTdStrandInterior][c]) / 2.0
                           : R[kTdStrandExterior][c];
    };

    if (m) {
        ctx.Add("               |---------- Restraint Moments (kN-m) ----------|");
        ctx.Add(
            " Time (days)   Exterior   Interior(L)   Interior(R)    Interior    Strand Stress "
            "(MPa)");
        auto row = [&](double age, double e, double il, double ir, double in, double stress) {
            ctx.Add(FormatCells("  %6.0f     %8.1f     %8.1f     %8.1f      %8.1f          %7.1f",
                                Fin(age), e, il, ir, in, Fin(stress)));
        };
        // The first step is the initial state: it prints zero restraint moments and the stored
        // initial strand stress, in psi, converted to ksi and then to MPa.
        row(d.m_adTdTime[1], 0.0, 0.0, 0.0, 0.0, d.m_dTdStrandStress * kKsiToMpa / 1000.0);
        // A chain of fewer than two spans prints only the initial row.
        if (scheme >= 2) {
            for (int s = 2; s <= steps; ++s) {
                // Results for step s sit in column s + 1 of the time-dependent array.
                const int c = s + 1;
                // A moment is printed only where the chain has that support, and 0.0 elsewhere;
                // `fromScheme` is the smallest span count for which the support exists.
                auto mom = [&](int r, int fromScheme) {
                    return scheme >= fromScheme ? Fin(R[r][c] * kKipFtToKnM) : 0.0;
                };
                row(d.m_adTdTime[s], mom(kTdExterior, 2), mom(kTdInteriorLeft, 3),
                    mom(kTdInteriorRight, 3), mom(kTdInterior, 4),
                    strandPsi(c) * kKsiToMpa / 1000.0);
            }
        }
    } else {
        ctx.Add("             |---------- Restraint Moments (k-ft) Creep/Shrinkage ----------|");
        ctx.Add(
            "  Time        Exterior        Interior(L)        Interior(R)         Interior     "
            "Strand");
        ctx.Add(
            " (days)                                                                         "
            "Stress (ksi)");
        // Each US row takes four creep/shrinkage pairs of restraint moments, printed as
        // "creep/shrinkage".
        auto row = [&](double age, const double(&v)[8], double stress) {
            ctx.Add(FormatCells("%6.0f %8.1f/%8.1f %8.1f/%8.1f %8.1f/%8.1f %8.1f/%8.1f   %7.1f",
                                Fin(age), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                                Fin(stress)));
        };
        // The initial row prints all eight moment parts as zero.
        const double zeros[8] = {};
        row(d.m_adTdTime[1], zeros, d.m_dTdStrandStress / 1000.0);
        if (scheme >= 2) {
            for (int s = 2; s <= steps; ++s) {
                const int c = s + 1;
                // Creep and shrinkage parts of the four restraint moments, rows 10 to 17 in pairs;
                // a chain of two spans has the exterior pair only, of three spans no interior one.
                const int pairs = scheme > 3 ? 4 : (scheme == 3 ? 3 : 1);
                // The array is zero-initialised, so the pairs a short chain lacks print as 0.0;
                // with 3 spans, for example, v[0] to v[5] are filled and v[6] and v[7] stay zero.
                double v[8] = {};
                // This reads the creep and shrinkage rows as consecutive indices starting at
                // kTdExteriorCreep.
                for (int p = 0; p < 2 * pairs; ++p) v[p] = Fin(R[kTdExteriorCreep + p][c]);
                row(d.m_adTdTime[s], v, strandPsi(c) / 1000.0);
            }
        }
    }
    // Both unit forms close the time-dependent table with a blank line and a page-break line.
    ctx.Add(" ");
    ctx.Add(kPageBreakLine);
}

}  // namespace

// Writes the whole continuity section in a fixed order: bridge data and loads, a page break, the
// static tables, each included vehicle's moving-load tables, the metric summaries, and then the
// time-dependent analysis.
void WriteContinuityBlock(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    // The chain's bridge data is written for all ChainSpans(d) spans.
    WriteChainBridgeData(ctx, {ChainSpans(d)});
    WriteChainLoads(ctx);
    ctx.PageBreak();

    // The barrier and wearing-surface table is always printed.
    WriteStaticTable(ctx,
                     "        |-------------- Barriers ---------------|  |----------------- FWS "
                     "------------------|",
                     kSpanBarrier, kSpanWearingSurface);
    // The second static table appears when the pedestrian load or the other composite load is
    // nonzero; once it appears, both of its halves print, even if one of the two loads is zero.
    if (d.m_dPedestrianLoad != 0.0 || DeckOf(d).otherComposite != 0.0) {
        WriteStaticTable(ctx,
                         "        |-------------- Other DL ---------------|  |------------- "
                         "Pedestrian ---------------|",
                         kSpanOtherComposite, kSpanPedestrian);
    }

    // Vehicle tables follow the static tables; a vehicle that is not included prints nothing here.
    if (d.m_recVehicle1.m_bIncluded) WriteVehicleTables(ctx, 1);
    if (d.m_recVehicle2.m_bIncluded) WriteVehicleTables(ctx, 2);
    // The metric summaries come after both vehicles' full tables.
    if (ctx.metric) WriteMetricSummaries(ctx);

    // The restraint-moment analysis is printed only when ComputesRestraintMoments(d) holds.
    if (ComputesRestraintMoments(d)) WriteTimeDependent(ctx);
}

}  // namespace kordel
