// Long form: load-effect tables, support reactions and end rotations. The unfactored moments and
// shears of every load at thirteen stations, then the reactions and rotations at the girder ends.
#include <algorithm>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "platform/text_format.h"
#include "report/long_input_common.h"
#include "report/text_report.h"

namespace kordel {

namespace {

using namespace long_input;

/// Columns of the final table: bearing centrelines, transfer points, shear critical sections,
/// tenth points 0.1, 0.4, 0.6 and 0.9, the hold-down points and mid-span; printed in station
/// order (ColumnsAt).
constexpr int kFinalStations[13] = {0, 102, 103, 10, 40, 104, 50, 105, 60, 90, 106, 107, 100};
/// Headings of kFinalStations, the critical sections named by the LRFD sectional method's CritV
/// or by h/2.
constexpr const char* kFinalNamesCritV[13] = {"Brng",  "Lt",   "CritV", "0.1L", "0.4L",
                                              "DepPt", "0.5L", "DepPt", "0.6L", "0.9L",
                                              "CritV", "Lt",   "Brng"};
constexpr const char* kFinalNamesHalfDepth[13] = {"Brng",  "Lt",   "h/2",   "0.1L", "0.4L",
                                                  "DepPt", "0.5L", "DepPt", "0.6L", "0.9L",
                                                  "h/2",   "Lt",   "Brng"};

/// The rule under each table.
const std::string kRule(106, '-');

/// A row value format: one decimal for dead-load moments and shears, none for the vehicle,
/// fatigue and restraint moments (the metric form gives those one decimal too, save fatigue).
enum class Cell { Decimal, Whole, WholeAlways };

/// Writes a label of sixteen characters and the values of `value(station)` at `columns`.
template <typename ValueAt>
void WriteRow(ReportContext& ctx, const char* label, const StressColumns& columns, Cell cell,
              ValueAt value) {
    const bool whole = cell == Cell::WholeAlways || (cell == Cell::Whole && !ctx.metric);
    std::string line = label;
    line.reserve(128);  // one allocation for the whole row
    for (const StressColumn& c : columns) {
        if (&c != columns.begin()) line += ' ';
        AppendFormatCells(line, whole ? "%6.0f" : "%6.1f", Fin(value(c.station)));
    }
    ctx.Add(std::move(line));
}

/// The heading of a table over `columns`: its title in fifteen characters, then each name over
/// its value.
std::string ColumnHeading(const std::string& title, const StressColumns& columns) {
    std::string line(15, ' ');
    for (const StressColumn& c : columns) AppendFormatCells(line, "%7s", c.name);
    // The title stands over the row labels, into the blanks before the first column's name where
    // it is longer than they are ("Final (k-ft,kip)"), one blank kept before that name.
    const std::size_t name = std::min(line.find_first_not_of(' '), line.size());
    if (title.size() < name) return line.replace(0, title.size(), title);
    return title + ' ' + line.substr(name);
}

/// A moment row of load case `k` of m_aMoment.
void MomentRow(ReportContext& ctx, const char* label, const StressColumns& stations, int k,
               Cell cell) {
    const CKordelDoc& d = ctx.doc;
    WriteRow(ctx, label, stations, cell,
             [&](int s) { return Conv(ctx, d.m_aMoment[s][k], kKipFtToKnM); });
}

/// A shear row of load case `k` of m_aShear.
void ShearRow(ReportContext& ctx, const char* label, const StressColumns& stations, int k) {
    const CKordelDoc& d = ctx.doc;
    WriteRow(ctx, label, stations, Cell::Decimal,
             [&](int s) { return Conv(ctx, d.m_aShear[s][k], kKipToKn); });
}

/// Rows of a vehicle's envelope, entry `e` of its moment and shear tables.
void VehicleRows(ReportContext& ctx, const char* momentLabel, const char* shearLabel,
                 const double (*moment)[kVehicleEnvelopeEntries],
                 const double (*shear)[kVehicleEnvelopeEntries], int e,
                 const StressColumns& columns) {
    WriteRow(ctx, momentLabel, columns, Cell::Whole,
             [&](int s) { return Conv(ctx, moment[s][e], kKipFtToKnM); });
    WriteRow(ctx, shearLabel, columns, Cell::Decimal,
             [&](int s) { return Conv(ctx, shear[s][e], kKipToKn); });
}

void WriteLoadEffectTables(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto locations = [&](const StressColumns& columns) {
        std::string line = m ? "Location (m)    " : "Location (ft)   ";
        for (const StressColumn& c : columns) {
            if (&c != columns.begin()) line += ' ';
            AppendFormatCells(line, "%6.2f", Conv(ctx, d.m_adStationX[c.station], kFtToM));
        }
        ctx.Add(std::move(line));
    };

    if (m) {
        ctx.Add(kPageBreakLine);
        ctx.Add(" ");
        ctx.Add("ANALYSIS RESULTS:");
        ctx.Add("-----------------");
    } else {
        ctx.PageBreak();
        ctx.Add("ANALYSIS RESULTS:");
        ctx.Add("-----------------");
        ctx.Add(" ");
    }

    const StressColumns release = StressColumnsAt(d.m_adStationX);
    ctx.Add(ColumnHeading(m ? "RELEASE (kN-m)" : "Release (k-ft)", release));
    locations(release);
    ctx.Add("Dead Load:");
    MomentRow(ctx, " Beam       M:  ", release, kCaseGirderRelease, Cell::Decimal);
    ctx.Add(kRule);
    if (!m) ctx.Add(" ");

    const bool lrfdSection = d.m_nShearMethod == kShearLrfdSectional;
    const StressColumns finalColumns = ColumnsAt(
        kFinalStations, lrfdSection ? kFinalNamesCritV : kFinalNamesHalfDepth, d.m_adStationX);
    ctx.Add(ColumnHeading(m ? "FINAL (kN-m,kN)" : "Final (k-ft,kip)", finalColumns));
    locations(finalColumns);

    struct DeadLoadRow {
        const char* label;
        int loadCase;
        bool shown;
    };
    const DeckInUse deck = DeckOf(d);
    const DeadLoadRow deadLoads[] = {
        {" Beam       M:  ", kCaseGirder, true},
        {" Deck       M:  ", kCaseDeck, HasCompositeDeck(d)},
        {" Diaphragms M:  ", kCaseDiaphragms, HasDiaphragms(d) && d.m_dDiaphragmWeight > 0.0},
        {" Other NC   M:  ", kCaseOtherNonComposite, d.m_dOtherNonCompositeLoad > 0.0},
        {" Overlay    M:  ", kCaseOverlay, deck.overlay > 0.0},
        {" Barriers   M:  ", kCaseBarriers, d.m_dBarrierLoad > 0.0},
        {" FWS        M:  ", kCaseWearingSurface, d.m_dWearingSurfaceLoad > 0.0},
        {" Other C    M:  ", kCaseOtherComposite, deck.otherComposite > 0.0},
    };
    ctx.Add("Dead Load:");
    for (const DeadLoadRow& r : deadLoads) {
        if (!r.shown) continue;
        MomentRow(ctx, r.label, finalColumns, r.loadCase, Cell::Decimal);
        ShearRow(ctx, "            V:  ", finalColumns, r.loadCase);
    }

    ctx.Add("Live Load:");
    if (d.m_dPedestrianLoad > 0.0) {
        MomentRow(ctx, " Pedestrian M:  ", finalColumns, kCasePedestrian, Cell::Decimal);
        ShearRow(ctx, "            V:  ", finalColumns, kCasePedestrian);
        ctx.Add(" ");
    }
    const bool fatigue = d.DesignCode().IsLrfd() && d.m_bFatigueOneTruck == 1;
    VehicleRows(ctx, " Trk1      +M:  ", "           +V:  ", d.m_aVehicle1Moment,
                d.m_aVehicle1Shear, kVehiclePositive, finalColumns);
    VehicleRows(ctx, " Trk2      +M:  ", "           +V:  ", d.m_aVehicle2Moment,
                d.m_aVehicle2Shear, kVehiclePositive, finalColumns);
    MomentRow(ctx, " Gov Trk   +M:  ", finalColumns, kCaseLiveLoad, Cell::Whole);
    ShearRow(ctx, "           +V:  ", finalColumns, kCaseLiveLoad);
    if (fatigue) MomentRow(ctx, " Fat Trk   +M:  ", finalColumns, kCaseFatigue, Cell::WholeAlways);

    if (d.m_bContinuous) {
        VehicleRows(ctx, " Trk1      -M:  ", "           -V:  ", d.m_aVehicle1Moment,
                    d.m_aVehicle1Shear, kVehicleNegative, finalColumns);
        VehicleRows(ctx, " Trk2      -M:  ", "           -V:  ", d.m_aVehicle2Moment,
                    d.m_aVehicle2Shear, kVehicleNegative, finalColumns);
        MomentRow(ctx, " Gov Trk   -M:  ", finalColumns, kCaseLiveLoadNegative, Cell::Whole);
        ShearRow(ctx, "           -V:  ", finalColumns, kCaseLiveLoadNegative);
        if (fatigue)
            MomentRow(ctx, " Fat Trk   -M:  ", finalColumns, kCaseFatigueNegative,
                      Cell::WholeAlways);
        ctx.Add("Time-Dependent:");
        MomentRow(ctx, " Restr Mom +M:  ", finalColumns, kCaseRestraintPositive, Cell::Whole);
        MomentRow(ctx, "           -M:  ", finalColumns, kCaseRestraintNegative, Cell::Whole);
    }
    ctx.Add(kRule);
    ctx.Add(" ");
}

void WriteSupportTable(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const LoadEffectRecord* E = d.m_aSupportEffect;
    auto kip = [&](double x) { return Conv(ctx, x, kKipToKn); };
    ctx.Add(ctx.metric ? "                        |------------- Reaction (kN) -------------|    "
                         "|---- Rotation (rad) ---|"
                       : "                        |------------- Reaction (kip) ------------|    "
                         "|---- Rotation (rad) ---|");
    ctx.Add(
        "Component               L Bearing  (Bk/Curr)   R Bearing  (Curr/Ah)        L End        R "
        "End");
    ctx.Add(
        "                        ---------              ---------                 ---------    "
        "---------");
    const double* P = d.m_adSupportPrestress;
    ctx.Add(FormatCells(
        "Pretensioning               ---                    ---                   %8.5f     %8.5f",
        Fin(P[kSupportPretensionLeft]), Fin(P[kSupportPretensionRight])));
    if (d.m_nPrestressType == kPostTensioned) {
        ctx.Add(FormatCells(
            "PT                          ---                    ---                   %8.5f "
            "    %8.5f",
            Fin(P[kSupportPostTensionLeft]), Fin(P[kSupportPostTensionRight])));
    }

    auto plain = [&](const char* label, int k) {
        ctx.Add(std::string(label) +
                FormatCells("%7.1f                %7.1f                   %8.5f     %8.5f",
                            kip(E[kSupportLeftReaction][k]), kip(E[kSupportRightReaction][k]),
                            Fin(E[kSupportLeftRotation][k]), Fin(E[kSupportRightRotation][k])));
    };
    // The reactions at a pier split into the part of the span behind (or ahead) and the part of
    // the current span.
    auto split = [&](const char* label, int k) {
        const double left = E[kSupportLeftReaction][k], leftCurrent = E[kSupportSpanLeftEnd][k];
        const double right = E[kSupportRightReaction][k], rightCurrent = E[kSupportSpanRightEnd][k];
        ctx.Add(std::string(label) +
                FormatCells("%7.1f(%6.1f/%6.1f) %7.1f(%6.1f/%6.1f)    %8.5f     %8.5f", kip(left),
                            kip(left - leftCurrent), kip(leftCurrent), kip(right),
                            kip(rightCurrent), kip(right - rightCurrent),
                            Fin(E[kSupportLeftRotation][k]), Fin(E[kSupportRightRotation][k])));
    };
    plain("Girder Weight           ", kCaseGirder);
    if (d.m_bCompositeDeck) plain("Slab+Haunch             ", kCaseDeck);
    if (HasDiaphragms(d) && d.m_dDiaphragmWeight > 0.0)
        plain("Diaphragm(s)            ", kCaseDiaphragms);
    if (d.m_dOtherNonCompositeLoad > 0.0) plain("Non-Composite Uniform   ", kCaseOtherNonComposite);
    if (DeckOf(d).overlay > 0.0) plain("Supplemental Overlay    ", kCaseOverlay);
    if (d.m_dBarrierLoad > 0.0) split("Barrier(s)              ", kCaseBarriers);
    if (d.m_dWearingSurfaceLoad > 0.0) split("Future Wearing Surface  ", kCaseWearingSurface);
    if (DeckOf(d).otherComposite > 0.0) split("Composite Uniform       ", kCaseOtherComposite);
    if (d.m_dPedestrianLoad > 0.0 && d.m_bContinuous)
        split("Pedestrian              ", kCasePedestrian);
    split("Design Live Load (Max)  ", kCaseLiveLoad);
    plain("Design Live Load (Min)  ", kCaseLiveLoadNegative);
}

}  // namespace

void WriteAnalysisResultsBlock(ReportContext& ctx) {
    WriteLoadEffectTables(ctx);
    WriteSupportTable(ctx);
}

}  // namespace kordel
