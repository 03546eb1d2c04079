// Bridge, deck and vehicle lines shared by the long-form continuity and girder input blocks.
#include "report/long_input_common.h"

#include <string>

#include "document/default_factors.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"
#include "document/strand_groups.h"
#include "engine/checks/aashto_flexure.h"
#include "platform/text_format.h"
#include "report/report_units.h"

namespace kordel::long_input {

// Clamps the stored span count into 1 .. kMaxSpans, so a count of 0 or a negative one gives 1 and
// a count above the limit gives kMaxSpans. The distribution-factor block adds 1 to it to get the
// number of supports it loops over.
int ChainSpans(const CKordelDoc& d) {
    return d.m_nSpans < 1 ? 1 : (d.m_nSpans > kMaxSpans ? kMaxSpans : d.m_nSpans);
}

// Writes a line only for the Caltrans and user-specified methods; any other value of
// m_nEffWidthMethod writes nothing, so a caller can call it whenever its form wants the line.
void WriteEffWidthMethodLine(ReportContext& ctx) {
    if (ctx.doc.m_nEffWidthMethod == kEffWidthCaltrans) {
        ctx.Add("Method    : Use Caltrans Art 4.6.2.6 to calculate Eff. Width");
    } else if (ctx.doc.m_nEffWidthMethod == kEffWidthUser) {
        ctx.Add("Method    : Eff. Width is User Specified");
    }
}

namespace {

/// How the analysis takes a negative haunch under a composite deck, which the deck rule holds
/// within the girder's top flange: the top set into the deck, the deck taken out around it.
void WriteHaunchIntoDeckLine(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    // Nothing is written without a composite deck or when the haunch thickness is zero or
    // positive. The test is written as !(x < 0), so a NaN thickness also returns, since every
    // comparison with NaN is false.
    if (d.m_bCompositeDeck == 0 || !(d.m_dHaunchThickness < 0)) return;
    // A negative stored haunch is the depth the girder top enters the deck, so its sign is flipped
    // for printing. A haunch of -0.75 in prints as 0.75 in, or as that depth in metres with three
    // decimals in the metric form.
    const double into = -d.m_dHaunchThickness;  // in
    ctx.Add(Format(ctx.metric ? "Haunch    : Girder top set %.3f m into the deck; the deck is "
                                "taken out over the haunch width"
                              : "Haunch    : Girder top set %.2f in into the deck; the deck is "
                                "taken out over the haunch width",
                   Conv(ctx, into, kInToM)));
}

}  // namespace

// Writes its lines in a fixed order: heading, span layout table, cross-section, miscellaneous
// data, then the deck table with its optional method line and its haunch line. The form changes
// only the number of span rows, one deck heading and whether the method line appears.
void WriteChainBridgeData(ReportContext& ctx, const ChainBridgeDataForm& form) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto ft = [&](double x) { return Conv(ctx, x, kFtToM); };
    auto in = [&](double x) { return Conv(ctx, x, kInToM); };

    ctx.Add("BRIDGE DATA");
    ctx.Add(" ");
    ctx.Add("Structure Type :  Multi-Span Continuous");
    // The count line prints the stored m_nSpans as it is, while the rows below run to form.spans,
    // which the caller chooses.
    ctx.Add(Format("Number of Spans: %2d", d.m_nSpans));
    ctx.Add("");

    ctx.Add("Span Layout:");
    ctx.Add("------------");
    ctx.Add(
        "|-Piers-||----Span---||-----------Girder------------||-Girder Offsets-||-Pad Offsets-|");
    ctx.Add(
        m ? "  L   R  No. Length,m     ID                Length,m      L,m     R,m      L,m    R,m"
          : "  L   R  No. Length,ft    ID                Length,ft    L,ft    R,ft     L,ft   "
            "R,ft");
    // Span arrays are indexed from 1, and span i is printed between pier i on its left and pier
    // i+1 on its right, so three spans give the pier pairs 1-2, 2-3 and 3-4.
    for (int i = 1; i <= form.spans; ++i) {
        // Section names are held from index 0, hence i - 1. A span without a name gets an empty
        // string, which %-20s pads to twenty blanks so the columns after it stay aligned.
        const std::string name = i - 1 < static_cast<int>(d.m_saSpanSectionNames.size())
                                     ? d.m_saSpanSectionNames[static_cast<std::size_t>(i - 1)]
                                     : std::string();
        // The right girder offset is not stored; it is what is left of the span after the girder
        // and its left offset. A 100 ft span with a 98 ft girder and a 0.75 ft left offset gives
        // 1.25 ft.
        const double rightOffset =
            d.m_adSpanLength[i] - d.m_adSpanGirderLength[i] - d.m_adGirderOffsetLeft[i];
        ctx.Add(FormatCells(" %2d  %2d  %2d  %7.2f   %-20s  %7.2f   %6.2f  %6.2f   %6.2f %6.2f", i,
                            i + 1, i, ft(d.m_adSpanLength[i]), name.c_str(),
                            ft(d.m_adSpanGirderLength[i]), ft(d.m_adGirderOffsetLeft[i]),
                            ft(rightOffset), ft(d.m_adPadOffsetLeft[i]),
                            ft(d.m_adPadOffsetRight[i])));
    }

    ctx.Add("");
    ctx.Add("Typical Cross-Section:");
    ctx.Add("----------------------");
    ctx.Add(Format("Superstructure Type: %s", d.m_strSuperstructureType.c_str()));
    ctx.Add(Format(m ? "Bridge Width       :%6.2f m   Curb-to-Curb:%6.2f m"
                     : "Bridge Width       :%6.2f ft   Curb-to-Curb:%6.2f ft",
                   ft(d.m_dBridgeWidth), ft(d.m_dCurbToCurb)));
    ctx.Add(Format("Number     Beams   :%3d         No. Lanes   : %2d", d.m_nBeams, d.m_nLanes));
    // Only LRFD designs print the skew angle. Degrees need no conversion, so the value only passes
    // through Fin to keep a non-finite angle out of the line.
    if (d.DesignCode().IsLrfd()) {
        ctx.Add(Format(m ? "Beam Spacing       : %5.2f m   Skew Angle  : %5.2f deg"
                         : "Beam Spacing       : %5.2f ft   Skew Angle  : %5.2f deg",
                       ft(d.m_dBeamSpacing), Fin(d.m_dSkewAngle)));
    } else {
        ctx.Add(Format(m ? "Beam Spacing       : %5.2f m" : "Beam Spacing       : %5.2f ft",
                       ft(d.m_dBeamSpacing)));
    }
    // An interior girder has no de: "--".
    ctx.Add(FormatCells(m ? "Overhang Length    : %5.2f m   de:%5.2f m"
                          : "Overhang Length    : %5.2f ft   de:%5.2f ft",
                        ft(d.m_dOverhang), IfInUse(IsExteriorGirder(d), ft(d.m_dDe))));
    ctx.Add(" ");
    ctx.Add("Miscellaneous:");
    ctx.Add("--------------");
    ctx.Add(Format("Specification   : %s", d.CodeEditionName().c_str()));
    // The bearing pad length is held in inches and becomes millimetres in the metric form.
    ctx.Add(Format(m ? "Brng Pad Length = %5.2f mm" : "Brng Pad Length = %5.2f in",
                   Conv(ctx, d.m_dBearingPadLength, kInToMm)));
    ctx.Add(" ");

    // The deck values come from DeckOf rather than from the raw fields, so the table shows the
    // thicknesses and widths the analysis takes.
    const DeckInUse deck = DeckOf(d);
    ctx.Add(m ? "Cast-In-Place Deck,m:" : "Cast-In-Place Deck,in:");
    ctx.Add("----------------------");
    // Only the heading changes with usWearingHeading; the thickness row below always carries four
    // values, with the wearing surface last.
    ctx.Add(m || form.usWearingHeading ? "             Haunch     Deck  Overlay  Wearing"
                                       : "             Haunch     Deck  Overlay");
    ctx.Add(FormatCells(m ? "Thickness :  %6.3f   %6.3f   %6.3f   %6.3f"
                          : "Thickness :  %6.2f   %6.2f   %6.2f   %6.2f",
                        in(deck.haunch), in(deck.deck), in(deck.overlay), in(deck.wearingSurface)));
    // The width row has three cells under Haunch, Deck and Overlay, and the Overlay cell repeats
    // the haunch width.
    ctx.Add(
        FormatCells(m ? "Width     :  %6.3f   %6.3f   %6.3f" : "Width     :  %6.2f   %6.2f   %6.2f",
                    in(deck.haunchWidth), in(deck.deckWidth), in(deck.haunchWidth)));
    // The leading blanks skip the Haunch column, so the two effective flange widths line up under
    // Deck and Overlay.
    ctx.Add(FormatCells(
        m ? "Eff. Width:           %6.3f   %6.3f" : "Eff. Width:           %6.2f   %6.2f",
        in(d.m_dEffFlangeWidth), in(d.m_dEffFlangeWidth2)));
    // The method line depends on the form; the haunch line depends only on the deck and haunch
    // data.
    if (form.effWidthMethod) WriteEffWidthMethodLine(ctx);
    WriteHaunchIntoDeckLine(ctx);
    // A line holding one blank and an empty line close the block.
    ctx.Add(" ");
    ctx.Add("");
}

// Prints the same deck table as the chain version, but with the miscellaneous data as a right-hand
// column. The dashes under its heading go on the thickness row, the specification on the width row
// and the bearing pad on the effective-width row.
void WriteSimpleSpanDeck(ReportContext& ctx, bool effWidthMethod) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto in = [&](double x) { return Conv(ctx, x, kInToM); };
    const DeckInUse deck = DeckOf(d);
    ctx.Add(m ? "Cast-In-Place Deck,m:" : "Cast-In-Place Deck,in:");
    ctx.Add("----------------------");
    ctx.Add("             Haunch     Deck  Overlay  Wearing      Miscellaneous:");
    ctx.Add(FormatCells(m ? "Thickness :  %6.3f   %6.3f   %6.3f   %6.3f      --------------"
                          : "Thickness :  %6.2f   %6.2f   %6.2f   %6.2f      --------------",
                        in(deck.haunch), in(deck.deck), in(deck.overlay), in(deck.wearingSurface)));
    ctx.Add(FormatCells(m ? "Width     :  %6.3f   %6.3f   %6.3f               Specification   : %s"
                          : "Width     :  %6.2f   %6.2f   %6.2f               Specification   : %s",
                        in(deck.haunchWidth), in(deck.deckWidth), in(deck.haunchWidth),
                        d.CodeEditionName().c_str()));
    // The bearing pad beside the table is a named value, as printf writes it.
    std::string effWidth = FormatCells(
        m ? "Eff. Width:           %6.3f   %6.3f" : "Eff. Width:           %6.2f   %6.2f",
        in(d.m_dEffFlangeWidth), in(d.m_dEffFlangeWidth2));
    // The bearing pad is appended to the effective-width row rather than written as a line of its
    // own. In the metric form it prints as whole millimetres (%4.0f), unlike the two decimals of
    // the chain form.
    AppendFormat(effWidth,
                 m ? "               Brng Pad Length =%4.0f mm"
                   : "               Brng Pad Length = %5.2f in",
                 Conv(ctx, d.m_dBearingPadLength, kInToMm));
    // The row is moved into the report once both halves are in it.
    ctx.Add(std::move(effWidth));
    if (effWidthMethod) WriteEffWidthMethodLine(ctx);
    WriteHaunchIntoDeckLine(ctx);
    ctx.Add(" ");
}

// Builds one line from values the strand summary stored on the document; it computes nothing
// itself beyond the per-rule marks.
std::string EndDebondingSummaryLine(const ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    // Each rule's value marked where the pattern breaks the rule ("*", else a blank), as the
    // strand summary judged it: the shares against their limits, then the debonded strands that
    // stand outermost in their row or have no mirror.
    const int broken = d.m_nDebondRulesBroken;
    // m_nDebondRulesBroken is a bit mask, and each rule constant is tested with a bitwise and. A
    // mask holding the total and row bits marks those two values and leaves the exterior and
    // asymmetric values with a blank. The returned pointer refers to the context's own string, so
    // it stays valid while the line is formatted.
    const auto mark = [&](int rule) {
        return (broken & rule) != 0 ? ctx.strAsteriskMark.c_str() : " ";
    };
    // The row count and share come from the float array m_afDebondSummary and are widened to
    // double for printf. Every value passes through Fin, so a non-finite one prints as 0.
    return Format(
        "  End Debonding Summary: Total No.   =   %2.0f (=%4.1f%%%s, "
        "Limit=%3.0f%%), Max./Row=%2.0f (=%4.1f%%%s, Limit=%3.0f%%), Exterior=%2.0f%s, "
        "Asymmetric=%2.0f%s",
        Fin(d.m_adDebondSummary[kDebondedStrands]), Fin(d.m_adDebondSummary[kDebondedPercent]),
        mark(kDebondRuleTotal), Fin(d.m_adDebondSummary[kDebondLimitPattern]),
        Fin(static_cast<double>(d.m_afDebondSummary[kRowDebondedStrands])),
        Fin(static_cast<double>(d.m_afDebondSummary[kRowDebondedPercent])), mark(kDebondRuleRow),
        Fin(d.m_adDebondSummary[kDebondLimitRow]), Fin(d.m_adDebondPlacement[kDebondedExterior]),
        mark(kDebondRuleExterior), Fin(d.m_adDebondPlacement[kDebondedUnsymmetric]),
        mark(kDebondRuleSymmetric));
}

// G is read by index: the strand count, the heights at the end and at the drape point, and the
// debonded length that lengthValue selects. In the metric form the heights convert from inches,
// the length converts from feet, and more decimals are printed. The count uses %1.0f, a minimum
// width, so a two-digit count still prints in full.
std::string DebondEntry(const ReportContext& ctx, const StrandGroup& G, int lengthValue) {
    return Format(ctx.metric ? " %1.0f@%5.3f/%5.3f for %4.2f," : " %1.0f@%5.2f/%5.2f for %3.1f,",
                  Fin(G[kGroupStrands]), Conv(ctx, G[kGroupElevationEnd], kInToM),
                  Conv(ctx, G[kGroupElevationDrape], kInToM), Conv(ctx, G[lengthValue], kFtToM));
}

// rows points to count rows of kRebarRowValueCount values each. The count is clamped to
// kMaxLongitRebarRows, so a larger stored count cannot run past the table.
void WriteRebarRows(ReportContext& ctx, const double (*rows)[kRebarRowValueCount], int count,
                    const char* firstLead) {
    const bool m = ctx.metric;
    // A row's area is that of its bars, whatever the design holds beside them.
    for (int r = 0; r < ClampCount(count, kMaxLongitRebarRows); ++r) {
        // Each row's values are read by the kRebarRow indices: bar count, bar size, elevation,
        // start and end. The start and end convert from feet and the elevation from inches.
        const double* v = rows[r];
        // The count takes three places ending under "Qty": a row holds up to 201 bars.
        ctx.Add(FormatCells(
            m ? "%s%3.0f     %2.0f      %7.3f      %7.3f    %7.3f      %7.0f "
              : "%s%3.0f     %2.0f      %6.2f       %6.2f     %6.2f      %6.2f ",
            r == 0 ? firstLead : "        ", Fin(v[kRebarRowBars]), Fin(v[kRebarRowBarSize]),
            Conv(ctx, v[kRebarRowElevation], kInToM), Conv(ctx, v[kRebarRowStart], kFtToM),
            Conv(ctx, v[kRebarRowEnd], kFtToM),
            Conv(ctx, RebarRowArea(v[kRebarRowBars], v[kRebarRowBarSize], false), kSqInToSqMm)));
    }
}

// The constant is converted to m4 in the metric form before NonZeroCell formats it, so the zero
// test and the decimals apply to the printed unit.
std::string TorsionConstantCell(const ReportContext& ctx) {
    const bool m = ctx.metric;
    return NonZeroCell(Conv(ctx, ctx.doc.m_dTorsionConstant, kIn4ToM4), m ? 8 : 7, m ? 6 : 0);
}

// Rows come from StirrupZonesOf for the girder length, not from the raw zone input.
// StirrupsLaidOut then picks one of two row formats, the same one for every zone.
void WriteStirrupZoneRows(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // The zones as the analysis takes them: their ends, a layout's areas and the mirrored half
    // of a symmetric pattern worked out from what is entered.
    const StirrupZonesInUse zones = StirrupZonesOf(d, d.m_dGirderLength);
    // zones.count bounds the loop, and the first column numbers the zones from 1.
    for (int z = 0; z < zones.count; ++z) {
        const double* v = zones.zones[z];
        // The area is read once because both formats print it, converted from in2 per ft to mm2
        // per mm in the metric form.
        const double area = v[kZoneArea];
        // A laid-out zone prints its gap, bar size, number of spaces, spacing, end and area. The
        // spacing alone converts to millimetres; the gap and the end go to metres.
        if (StirrupsLaidOut(d)) {
            // The spaces take five places ending under "Spaces": a zone holds up to 10,000.
            ctx.Add(FormatCells(
                m ? "%2d     %7.3f     %2.0f       %5.0f    @   %6.0f       %7.3f       %7.3f"
                  : "%2d     %6.2f     %2.0f       %5.0f     @   %6.2f       %6.2f       %6.2f",
                z + 1, Conv(ctx, v[kZoneGap], kFtToM), Fin(v[kZoneBarSize]), Fin(v[kZoneSpaces]),
                Conv(ctx, v[kZoneSpacing], kInToMm), Conv(ctx, v[kZoneEnd], kFtToM),
                Conv(ctx, area, kSqInPerFtToSqMmPerMm)));
        } else {
            // The area format has one string for both forms and prints each zone's start as its
            // end less its length: a zone ending at 20 ft with a length of 5 ft starts at 15 ft.
            ctx.Add(FormatCells(
                "%2d        %6.2f       %6.2f      %6.2f      %6.2f", z + 1,
                Conv(ctx, area, kSqInPerFtToSqMmPerMm), Conv(ctx, v[kZoneLength], kFtToM),
                Conv(ctx, v[kZoneEnd] - v[kZoneLength], kFtToM), Conv(ctx, v[kZoneEnd], kFtToM)));
        }
    }
}

// Writes, in order, the header line with impact, the properties line, the axle lines, and then the
// lane load, tandem and combination lines.
void WriteVehicleLines(ReportContext& ctx, int vehicle, bool breakAfterLastAxle) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // Any vehicle number other than 1 reads vehicle 2's record, impact and factors.
    const LiveLoadVehicle& v = vehicle == 1 ? d.m_recVehicle1 : d.m_recVehicle2;
    const char* label = vehicle == 1 ? "Vehicle1" : "Vehicle2";

    if (d.DesignCode().IsLrfd()) {
        // Under LRFD one dynamic load allowance per vehicle is printed.
        const double im = vehicle == 1 ? d.m_dVehicle1Impact : d.m_dVehicle2Impact;
        ctx.Add(Format("   %s: %s (Mult= %5.3f)  Dynamic Load Allowance= %4.2f", label,
                       v.m_strName.c_str(), Fin(v.m_dMultiplier), Fin(im)));
    } else {
        // The metric form prints the impact factors of the current span for both vehicles.
        const double* f = vehicle == 1 ? d.m_adVehicle1ImpactFactors : d.m_adVehicle2ImpactFactors;
        // In the metric form the three factors come from the document's current-span fields and
        // are the same for vehicles 1 and 2. The US form takes them from the vehicle's own factor
        // array.
        const double pos = m ? d.m_dImpactPositiveMoment : f[kImpactPositive];
        const double left = m ? d.m_dImpactNegativeMomentLeft : f[kImpactNegativeLeft];
        const double right = m ? d.m_dImpactNegativeMomentRight : f[kImpactNegativeRight];
        ctx.Add(Format(
            "   %s: %s (Mult= %5.3f)  Impact Factors: +M= %5.3f, -M,L/R= %5.3f/%5.3f, "
            "V= per Art. 3.8.2.2d",
            label, v.m_strName.c_str(), Fin(v.m_dMultiplier), Fin(pos), Fin(left), Fin(right)));
    }
    // The stored axle count prints as is; the axle loop below clamps it to kMaxVehicleAxles.
    ctx.Add(
        Format("            Properties: No. Axles=%2d  (Format: Axle No. Weight Min. "
               "spacing/Max. spacing)",
               v.m_nAxleCount));

    const int axles = ClampCount(v.m_nAxleCount, kMaxVehicleAxles);
    // Axle lines start with twelve blanks so they sit under the text of the properties line.
    const std::string lineStart(12, ' ');
    std::string line = lineStart;
    for (int j = 0; j < axles; ++j) {
        const VehicleAxle& a = v.m_aAxles[j];
        const bool last = j == axles - 1;
        // Each axle but the last carries its weight, its minimum and maximum spacing and a
        // trailing comma; the last axle has only its weight.
        if (!last) {
            AppendFormat(line, m ? "%d: %5.1fkN %5.2f/%5.2fm, " : "%d: %5.1fkip %4.1f/%4.1fft, ",
                         j + 1, Conv(ctx, a.m_dWeight, kKipToKn),
                         Conv(ctx, a.m_dMinSpacing, kFtToM), Conv(ctx, a.m_dMaxSpacing, kFtToM));
        } else {
            AppendFormat(line, m ? "%d: %5.1fkN" : "%d: %5.1fkip", j + 1,
                         Conv(ctx, a.m_dWeight, kKipToKn));
        }
        // A line is flushed after every fourth axle. With 5 axles the lines hold axles 1-4 and
        // then axle 5 either way. With 8 axles and breakAfterLastAxle, the flush after axle 8
        // resets the line, so the add below prints twelve blanks; without it, axles 5-8 wait for
        // that add.
        if ((j + 1) % 4 == 0 && (breakAfterLastAxle || !last)) {
            ctx.Add(line);
            line = lineStart;
        }
    }
    // The pending line is always added, so a vehicle with no axles printed still gives a line of
    // twelve blanks.
    ctx.Add(line);

    ctx.Add(Format(m ? "            Lane Load: Uniform=%5.2f kN/m, Pm=%5.1f kN, Pv=%5.1f kN"
                     : "            Lane Load: Uniform=%5.2f klf, Pm=%5.1f kip, Pv=%5.1f kip",
                   Conv(ctx, v.m_dLaneLoad, kKlfToKnPerMShort),
                   Conv(ctx, v.m_dLaneMomentLoad, kKipToKn),
                   Conv(ctx, v.m_dLaneShearLoad, kKipToKn)));
    ctx.Add(Format(m ? "            Tandem   : P1=%5.2f kN, P2=%5.1f kN, Spacing=%5.2f m"
                     : "            Tandem   : P1=%5.2f kip, P2=%5.1f kip, Spacing=%5.1f ft",
                   Conv(ctx, v.m_dTandemAxle1, kKipToKn), Conv(ctx, v.m_dTandemAxle2, kKipToKn),
                   Conv(ctx, v.m_dTandemSpacing, kFtToM)));
    // Only kCombineTruckOrTandemPlusLane gets the lane-added text; every other value prints the
    // either-or method.
    ctx.Add(v.m_nCombination == kCombineTruckOrTandemPlusLane
                ? "            Method to combine: Truck+Lane OR Tandem+Lane"
                : "            Method to combine: Truck OR Lane OR Tandem");
}

void WriteCombinationNote(ReportContext& ctx, bool threeCases) {
    const CKordelDoc& d = ctx.doc;
    // Nothing is written unless both vehicles are included.
    if (!d.m_recVehicle1.m_bIncluded || !d.m_recVehicle2.m_bIncluded) return;
    // Governing is tested first, so it wins under both threeCases settings. Without threeCases
    // every other mode gets the LRFD equation. With threeCases only the overload mode gets it, and
    // the rest print that the results are not combined.
    if (d.m_nVehicleCombineMode == kCombineGoverning) {
        ctx.Add("   Analysis results of Vehicles 1 & 2 combined using governing vehicle");
    } else if (!threeCases || d.m_nVehicleCombineMode == kCombineOverload) {
        ctx.Add("   Analysis results of Vehicles 1 & 2 combined using LRFD Eq. 4.6.2.2.4-1");
    } else {
        ctx.Add("   Analysis results of Vehicles 1 & 2 are not combined");
    }
}

void WriteLoadAndResistanceFactors(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    // The printed factors come from FactorsInUse, not from the entered fields.
    const CodeFactors f = FactorsInUse(d);
    ctx.Add("Load and Resistance Factors:");
    ctx.Add("----------------------------");
    if (d.DesignCode().IsLrfd()) {
        ctx.Add(Format(d.m_bServiceComboI == 1 ? "Load Factors  : Service I  : LL Tension=%5.2f"
                                               : "Load Factors  : Service III: LL Tension=%5.2f",
                       Fin(d.m_adAllowableStress[kServiceTensionLiveLoadFactor])));
        ctx.Add(Format(
            "              : Strength I : Dead Load(DC)=%5.2f, FWS(DW)=%5.2f, Live Load=%5.2f",
            Fin(f.strengthIDead), Fin(f.strengthIWearing), Fin(f.strengthILiveLoad)));
        // Strength II prints only when it is included in the design.
        if (d.m_bIncludeStrengthII) {
            ctx.Add(Format(
                "              : Strength II: Dead Load(DC)=%5.2f, FWS(DW)=%5.2f, Live Load=%5.2f",
                Fin(f.strengthIIDead), Fin(f.strengthIIWearing), Fin(f.strengthIILiveLoad)));
        }
    } else {
        ctx.Add(Format("Load Factors  : Strength: Dead Load=%5.2f, Live Load=%5.3f",
                       Fin(f.strengthIDead), Fin(f.strengthILiveLoad)));
    }
    // Under the Standard Specifications the pier sections of a continuous girder, their deck bars
    // reinforced concrete, take that factor, which no table of the report prints.
    if (d.DesignCode().IsStandard() && d.m_bContinuous) {
        ctx.Add(
            Format("Resist Factors: phi-M=%5.2f (interior piers, reinforced: %4.2f), phi-V=%5.2f",
                   Fin(f.phiFlexure), kStandardReinforcedFlexurePhi, Fin(f.phiShear)));
        return;
    }
    ctx.Add(Format("Resist Factors: phi-M=%5.2f, phi-V=%5.2f", Fin(f.phiFlexure), Fin(f.phiShear)));
}

}  // namespace kordel::long_input
