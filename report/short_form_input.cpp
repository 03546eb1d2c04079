// Short form: bridge, girder, section, material, load and factor data, up to the page break in
// front of the strand pattern. Every value is a document member or a simple expression of
// members; the metric form multiplies the stored US value at print time.
#include <string>

#include "document/derived_labels.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "platform/text_format.h"
#include "report/long_input_common.h"
#include "report/report_units.h"
#include "report/short_form_common.h"
#include "report/text_report.h"

namespace kordel {
namespace {

using namespace short_form;

// ---- Opening of a chain of continuous spans ------------------------------------------------

void WriteContinuousOpening(ReportContext& ctx) {
    // Writes the opening of a continuous span's short form: the project block, the chain's bridge
    // data from the long-form writer, the composite loads on the whole structure, then a page
    // break and the girder's own span data. In the US form each factor is 1.0, so every printed
    // value is the stored one.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // Lengths are stored in feet and line loads in klf. A 100 ft girder length prints "  100.00
    // ft" in the US form, and 100 times kFtToM with the unit "m" in the metric form.
    const double ft = m ? kFtToM : 1.0;
    const double klf = m ? kKlfToKnPerM : 1.0;

    ctx.Add(" ");
    // %-30s pads a short name to 30 characters but does not cut a longer one, so a long project
    // name only widens its line.
    ctx.Add(Format("Project: %-30s", d.m_strProject.c_str()));
    ctx.Add(Format("Task   : %-30s", d.m_strTask.c_str()));
    ctx.Add(Format("Job No.: %-30s", d.m_strJobNumber.c_str()));
    ctx.Add(Format("Client : %-30s", d.m_strClient.c_str()));
    ctx.Add(" ");

    // The long form's bridge data, with the span count as the document gives it, the US deck
    // heading without its wearing-surface column and no effective-width method line.
    long_input::WriteChainBridgeData(ctx, {ClampCount(d.m_nSpans, kMaxSpans),
                                           /*usWearingHeading=*/false, /*effWidthMethod=*/false});

    // These load lines use Format, not FormatCells, because every value passes through Fin: a
    // non-finite load prints as 0.000 rather than "--".
    ctx.Add("Loads on Continuous Structure:");
    ctx.Add("------------------------------");
    ctx.Add("Composite Dead Load:");
    const char* unit = m ? "kN/m" : "klf";
    ctx.Add(Format("  Barriers=%6.3f %s", Fin(d.m_dBarrierLoad * klf), unit));
    ctx.Add(Format("  FWS=     %6.3f %s", Fin(d.m_dWearingSurfaceLoad * klf), unit));
    ctx.Add(Format("  Other=   %6.3f %s", Fin(DeckOf(d).otherComposite * klf), unit));
    ctx.Add("");
    ctx.Add("Composite Live Load:");
    // The US form names the vehicle the moving-load analysis took last, the metric form vehicle
    // 1. The analysis visits vehicle 2 last even when it is left out, so a vehicle that took no
    // part gives way to vehicle 1 rather than naming a load the girder was not designed for.
    const bool currentUsed = d.m_recCurrentVehicle.m_bIncluded != 0;
    // Chooses the vehicle. In the metric form it is always vehicle 1. In the US form it is the
    // current vehicle when that vehicle is included, else vehicle 1. For example, with vehicle 2
    // left out but current, the US line names vehicle 1 and gives its multiplier.
    const LiveLoadVehicle& vehicle = m || !currentUsed ? d.m_recVehicle1 : d.m_recCurrentVehicle;
    ctx.Add(Format("   Vehicle  = %s (Mult= %5.3f)", vehicle.m_strName.c_str(),
                   Fin(vehicle.m_dMultiplier)));
    ctx.Add(Format("   Pedest   = %5.3f %s", Fin(d.m_dPedestrianLoad * klf), unit));

    // Starts a new page for the girder data, so the export writes a form feed and the page header
    // again before "GIRDER DESIGN".
    ctx.PageBreak();
    ctx.Add("GIRDER DESIGN");
    ctx.Add(" ");
    // %2d keeps span and girder numbers up to 99 in a fixed two-character field, so the labels
    // after them stay aligned.
    ctx.Add(Format("Span:%2d, Girder:%2d, Beam Loc: %s", d.m_nCurrentSpan, d.m_nCurrentGirder,
                   GirderLocationLabel(d.m_nGirderLocation)));
    ctx.Add(" ");
    ctx.Add("Span Data:");
    ctx.Add("----------");
    const char* lengthUnit = m ? "m" : "ft";
    // The three spans are the same stored feet values that the simple-span opening prints, shown
    // here one per line with no framing column.
    ctx.Add(Format("Girder Length: %8.2f %s", Fin(d.m_dGirderLength * ft), lengthUnit));
    ctx.Add(Format("Release Span : %8.2f %s", Fin(d.m_dReleaseSpan * ft), lengthUnit));
    ctx.Add(Format("Design Span  : %8.2f %s", Fin(d.m_dDesignSpan * ft), lengthUnit));
    ctx.Add(" ");
}

// ---- Opening of a simple span --------------------------------------------------------------

void WriteSimpleSpanOpening(ReportContext& ctx) {
    // Writes the opening of a simple span. Project fields go in two columns. Span lengths sit
    // beside the framing data, with segments when there are several. The deck lines come from the
    // long-form writer without its effective-width method line.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double ft = m ? kFtToM : 1.0;

    ctx.Add(" ");
    ctx.Add(Format("Project: %-30s  Task  : %-30s", d.m_strProject.c_str(), d.m_strTask.c_str()));
    ctx.Add(
        Format("Job No.: %-30s  Client: %-30s", d.m_strJobNumber.c_str(), d.m_strClient.c_str()));
    ctx.Add(" ");

    ctx.Add("Span Length:                    Framing:");
    ctx.Add("------------                    --------");
    // For an interior girder, de becomes NaN. It goes on the one framing line built with
    // FormatCells, which prints NaN as "--". The other lines use Format, so their values must stay
    // finite.
    const double de =
        IfInUse(IsExteriorGirder(d), Fin(d.m_dDe * ft));  // none for an interior girder
    // The metric lines give widths and spacings three decimals, the US lines two. Both keep the
    // same columns, so the framing column lines up in either form.
    if (m) {
        ctx.Add(Format("Girder Length: %8.2f m       Super Type  : %s", Fin(d.m_dGirderLength * ft),
                       d.m_strSuperstructureType.c_str()));
        ctx.Add(
            Format("Release Span : %8.2f m       Bridge Width:%6.3f m      No. Beams:  %2d     "
                   "Overhang  : %5.3f m ",
                   Fin(d.m_dReleaseSpan * ft), Fin(d.m_dBridgeWidth * ft), d.m_nBeams,
                   Fin(d.m_dOverhang * ft)));
        ctx.Add(FormatCells(
            "Design Span  : %8.2f m       Curb-to-Curb:%6.3f m      No. Lanes:  %2d     "
            "de        : %5.3f m ",
            Fin(d.m_dDesignSpan * ft), Fin(d.m_dCurbToCurb * ft), d.m_nLanes, de));
        // The skew angle is printed only under LRFD, in degrees in both forms, with no unit
        // factor. Other codes print "n/a" in its place.
        if (d.DesignCode().IsLrfd()) {
            ctx.Add(
                Format("                                Beam Spacing: %5.3f m      Beam Loc : %s"
                       "     Skew Angle: %5.3f deg",
                       Fin(d.m_dBeamSpacing * ft), GirderLocationLabel(d.m_nGirderLocation),
                       Fin(d.m_dSkewAngle)));
        } else {
            ctx.Add(
                Format("                                Beam Spacing: %5.3f m      Beam Loc : %s"
                       "     Skew Angle: n/a",
                       Fin(d.m_dBeamSpacing * ft), GirderLocationLabel(d.m_nGirderLocation)));
        }
    } else {
        ctx.Add(Format("Girder Length: %8.2f ft      Super Type  : %s", Fin(d.m_dGirderLength),
                       d.m_strSuperstructureType.c_str()));
        ctx.Add(
            Format("Release Span : %8.2f ft      Bridge Width:%6.2f ft     No. Beams:  %2d     "
                   "Overhang  : %5.2f ft",
                   Fin(d.m_dReleaseSpan), Fin(d.m_dBridgeWidth), d.m_nBeams, Fin(d.m_dOverhang)));
        ctx.Add(FormatCells(
            "Design Span  : %8.2f ft      Curb-to-Curb:%6.2f ft     No. Lanes:  %2d     "
            "de        : %5.2f ft",
            Fin(d.m_dDesignSpan), Fin(d.m_dCurbToCurb), d.m_nLanes, de));
        if (d.DesignCode().IsLrfd()) {
            ctx.Add(
                Format("                                Beam Spacing: %5.2f ft     Beam Loc : %s"
                       "     Skew Angle: %5.2f deg",
                       Fin(d.m_dBeamSpacing), GirderLocationLabel(d.m_nGirderLocation),
                       Fin(d.m_dSkewAngle)));
        } else {
            ctx.Add(
                Format("                                Beam Spacing: %5.2f ft     Beam Loc : %s"
                       "     Skew Angle: n/a",
                       Fin(d.m_dBeamSpacing), GirderLocationLabel(d.m_nGirderLocation)));
        }
    }

    // A single-segment girder gets no segment line at all. Two or more get one line that lists
    // each segment.
    if (d.m_nSegments > 1) {
        ctx.Add(" ");
        std::string line = "Segments (Seg. No:Length/Closure): ";
        // The count is clamped to the slots of m_adSegments, so a stored count above
        // kMaxSegmentSlots prints only the slots that exist and never reads past the array.
        const int segments = ClampCount(d.m_nSegments, kMaxSegmentSlots);
        for (int k = 0; k < segments; ++k) {
            AppendFormat(line, m ? "%1d:%5.2fm" : "%1d:%5.2fft", k + 1,
                         Fin(d.m_adSegments[k][kSegmentLength] * ft));
            // A closure is written after each segment except the last. Three segments give
            // "1:L1ft/C1ft, 2:L2ft/C2ft, 3:L3ft".
            if (k < segments - 1) {
                AppendFormat(line, m ? "/%4.2fm, " : "/%4.2fft, ",
                             Fin(d.m_adSegments[k][kSegmentClosure] * ft));
            }
        }
        ctx.Add(line);
        ctx.Add(" ");
    }

    // Passing false leaves out the effective-width method line that the long form's deck block can
    // write.
    long_input::WriteSimpleSpanDeck(ctx, /*effWidthMethod=*/false);
}

// ---- Section properties --------------------------------------------------------------------

void WriteSectionProperties(ReportContext& ctx) {
    // Writes the section identity, kern points, flanges and webs. Then it writes the mid-span
    // property table: seven columns, gross then transformed, one row per quantity, through a
    // shared row formatter.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double in = m ? kInToM : 1.0;

    ctx.Add("Section Properties:");
    ctx.Add("-------------------");
    ctx.Add(Format(m ? "Name    : %s    Kern Points: Lower=%5.3f m, Upper=%5.3f m"
                     : "Name    : %s    Kern Points: Lower=%5.2f in, Upper=%5.2f in",
                   d.m_strSectionName.c_str(), Fin(d.m_dKernLower * in), Fin(d.m_dKernUpper * in)));
    ctx.Add(
        Format(m ? "Flanges : Top: Wid=%6.3f m , Thk=%5.3f m    Bot: Width=%6.3f m, Ht=%5.3f m  "
                 : "Flanges : Top: Wid=%6.2f in, Thk=%5.2f in   Bot: Width=%6.1f in, Ht=%5.1f in ",
               Fin(d.m_dTopFlangeWidth * in), Fin(d.m_dTopFlangeThickness * in),
               Fin(d.m_dBottomFlangeWidth * in), Fin(d.m_dBottomFlangeThickness * in)));
    // Only LRFD adds the torsion constant and volume-to-surface ratio. J comes as a preformatted
    // string from the long-form helper and is inserted with %s, so its width and notation are
    // decided there.
    if (d.DesignCode().IsLrfd()) {
        const std::string J = long_input::TorsionConstantCell(ctx);
        ctx.Add(
            Format(m ? "Web(s)  : Width=%6.3f m, No=%2d, bwo=%6.3f m    J=%s m4  V/S=%6.4f m"
                     : "Web(s)  : Width=%6.2f in, No=%2d, bwo=%6.2f in   J=%s in4  V/S=%6.3f in",
                   Fin(d.m_dWebWidth * in), d.m_nWebCount, Fin(d.m_dBwo * in), J.c_str(),
                   Fin(d.m_dVolumeToSurface * in)));
    } else {
        ctx.Add(Format(m ? "Web(s)  : Width=%6.3f m, No=%2d, bwo=%6.3f m"
                         : "Web(s)  : Width=%6.2f in, No=%2d, bwo=%6.2f in",
                       Fin(d.m_dWebWidth * in), d.m_nWebCount, Fin(d.m_dBwo * in)));
    }
    ctx.Add(
        "            |---------Gross Properties-------|    |-----------Transformed "
        "Properties---------|");
    ctx.Add(
        "              Beam   Beam+Deck   Bm+Dk+Ovrlay      Bm@Init    Bm@Final   Beam+Deck   "
        "Bm+Dk+Ovr");

    // Seven section cases at mid-span, in the order of SectionCase.
    const int s = kStationMidspan;
    // The beam-plus-deck height is the composite height less the overlay. A 60 in composite
    // section with a 2 in overlay gives 58 in.
    const double hDeck = d.m_dCompositeHeight - DeckOf(d).overlay;
    // The heights follow the column order of the header: beam, beam+deck and beam+deck+overlay
    // (gross), then beam at release, beam at final, beam+deck and beam+deck+overlay (transformed).
    // Both transformed beam-only columns take the bare section height.
    const double heights[kSectionCaseCount] = {
        d.m_dSectionHeight, hDeck, d.m_dCompositeHeight, d.m_dSectionHeight,
        d.m_dSectionHeight, hDeck, d.m_dCompositeHeight};
    // One row: the label, then the seven cases with `decimals` decimals.
    auto row = [&](const char* label, const double(&v)[kSectionCaseCount], double factor,
                   int decimals) {
        ctx.Add(FormatCells("%s %8.*f   %8.*f    %8.*f        %8.*f    %8.*f    %8.*f    %8.*f",
                            label, decimals, Fin(v[0] * factor), decimals, Fin(v[1] * factor),
                            decimals, Fin(v[2] * factor), decimals, Fin(v[3] * factor), decimals,
                            Fin(v[4] * factor), decimals, Fin(v[5] * factor), decimals,
                            Fin(v[6] * factor)));
    };
    // The bottom- and top-fibre moduli of each case are gathered from the station's flat modulus
    // array, using SectionModulusSlot to map the case and fibre to an index.
    double bottom[kSectionCaseCount];
    double top[kSectionCaseCount];
    for (int k = 0; k < kSectionCaseCount; ++k) {
        bottom[k] = d.m_adSectionModulusAtStation[s][SectionModulusSlot(k, kFibreGirderBottom)];
        top[k] = d.m_adSectionModulusAtStation[s][SectionModulusSlot(k, kFibreGirderTop)];
    }
    const auto& modulus = d.m_adSectionModulusAtStation[s];
    // The deck-top modulus exists only for the four cases with a deck. The Sdck line leaves blanks
    // under the three beam-only columns, so these four values fall under their headings.
    const double deck[4] = {
        modulus[SectionModulusSlot(kSectionCaseDeck, kFibreDeckTop)],
        modulus[SectionModulusSlot(kSectionCaseOverlay, kFibreDeckTop)],
        modulus[SectionModulusSlot(kSectionCaseTransformedDeck, kFibreDeckTop)],
        modulus[SectionModulusSlot(kSectionCaseTransformedOverlay, kFibreDeckTop)]};
    // The metric rows carry more decimals because metric units are coarse for these quantities.
    // Ixx gets 5 decimals in m4, against 0 in in4.
    if (m) {
        row("Height,m :", heights, kInToM, 3);
        row("Area,m2  :", d.m_adAreaAtStation[s], kSqInToSqM, 4);
        row("cg,m     :", d.m_adCentroidAtStation[s], kInToM, 3);
        row("Ixx,m4   :", d.m_adInertiaAtStation[s], kIn4ToM4, 5);
        row("Sb,m3    :", bottom, kCuInToCuM, 4);
        row("St,m3    :", top, kCuInToCuM, 4);
        ctx.Add(FormatCells(
            "Sdck,m3  :            %8.4f    %8.4f                                %8.4f    %8.4f",
            Fin(deck[0] * kCuInToCuM), Fin(deck[1] * kCuInToCuM), Fin(deck[2] * kCuInToCuM),
            Fin(deck[3] * kCuInToCuM)));
    } else {
        row("Height,in:", heights, 1.0, 2);
        row("Area,in2 :", d.m_adAreaAtStation[s], 1.0, 2);
        row("cg,in    :", d.m_adCentroidAtStation[s], 1.0, 2);
        row("Ixx,in4  :", d.m_adInertiaAtStation[s], 1.0, 0);
        row("Sb,in3   :", bottom, 1.0, 0);
        row("St,in3   :", top, 1.0, 0);
        ctx.Add(FormatCells(
            "Sdck,in3 :            %8.0f    %8.0f                                %8.0f    %8.0f",
            Fin(deck[0]), Fin(deck[1]), Fin(deck[2]), Fin(deck[3])));
    }
    ctx.Add(" ");
}

// ---- Material properties -------------------------------------------------------------------

void WriteMaterialProperties(ReportContext& ctx) {
    // Writes concrete strengths, densities and moduli for the beam at release, the beam at final,
    // the deck and the overlay, with a note on how Ec was found. It then writes the strand and
    // rebar properties.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double ksi = m ? kKsiToMpa : 1.0;
    const double kcf = m ? kKcfToKgPerM3 : 1.0;

    ctx.Add("Material Properties:");
    ctx.Add("--------------------");
    ctx.Add("             Beam(rel)  Beam(fin)      Deck   Overlay");
    // The deck and overlay columns of a girder without a deck show "--".
    const bool deck = HasCompositeDeck(d);
    const double deckFc = IfInUse(deck, Fin(d.m_dDeckFc * ksi));
    const double deckDensity = IfInUse(deck, Fin(d.m_dDeckDensity * kcf));
    const double deckEc = IfInUse(deck, Fin(d.m_dDeckEc * ksi));
    ctx.Add(FormatCells(m ? "f'c,MPa      : %6.2f     %6.2f     %6.2f   %6.2f"
                          : "f'c,ksi    :   %6.3f     %6.3f     %6.3f   %6.3f",
                        Fin(d.m_dBeamFci * ksi), Fin(d.m_dBeamFc * ksi), deckFc, deckFc));
    // Both beam columns show the same density, since the beam has a single density whatever its
    // age.
    ctx.Add(FormatCells(m ? "Density,kg/m3: %6.1f     %6.1f     %6.1f   %6.1f"
                          : "Density,kcf:   %6.3f     %6.3f     %6.3f   %6.3f",
                        Fin(d.m_dBeamDensity * kcf), Fin(d.m_dBeamDensity * kcf), deckDensity,
                        deckDensity));
    std::string note;
    // The note follows the Ec method. Any value other than the HS formula or user-specified falls
    // to the "per Spec" text, which shows the multiplier and unit weight.
    if (d.m_nEcMethod == kEcByHsFormula) {
        note = Format(m ? "(HS for Eci,Ec; Spec for Ect:mult=%6.2f,wc=%6.1f kg/m3)"
                        : "(HS for Eci,Ec; Spec for Ect:mult=%6.2f,wc=%6.3f kcf)",
                      Fin(d.m_dEcFactor), Fin(d.m_dEcUnitWeight * kcf));
    } else if (d.m_nEcMethod == kEcSpecified) {
        note = "Ec method: User-specified values";
    } else {
        note = Format(m ? "(Ec method: per Spec: Ec mult=%6.2f, wc=%6.1f kg/m3)"
                        : "(Ec method: per Spec: Ec mult=%6.2f, wc=%6.3f kcf)",
                      Fin(d.m_dEcFactor), Fin(d.m_dEcUnitWeight * kcf));
    }
    ctx.Add(FormatCells(m ? "Ec,MPa       : %6.0f     %6.0f     %6.0f   %6.0f  %s"
                          : "Ec,ksi     :   %6.1f     %6.1f     %6.1f   %6.1f  %s",
                        Fin(d.m_dBeamEci * ksi), Fin(d.m_dBeamEc * ksi), deckEc, deckEc,
                        note.c_str()));
    // %7s right-aligns the density-type labels in the same seven-character columns as the numbers
    // above them.
    ctx.Add(Format("Type       :  %7s    %7s    %7s  %7s", ctx.strBeamDensity.c_str(),
                   ctx.strBeamDensity.c_str(), ctx.strDeckDensity.c_str(),
                   ctx.strDeckDensity.c_str()));
    // Development lengths are indexed by bonded and debonded strand. They are printed in feet in
    // the US form and converted from feet in the metric form.
    const double ld = d.m_adDevelopmentLengths[kDevelopmentBonded];
    const double ldDebonded = d.m_adDevelopmentLengths[kDevelopmentDebonded];
    if (m) {
        ctx.Add(Format("Pretension Strand:  Dia=%6.4f mm, Area=%6.4f mm2, fpu=%4.0f MPa, Grade= %s",
                       Fin(d.m_dStrandDiameter * kInToMm), Fin(d.m_dStrandUnitArea * kSqInToSqMm),
                       Fin(d.m_dStrandFpu * kKsiToMpa), d.m_strStrandKind.c_str()));
        // The transfer length is held in feet.
        ctx.Add(
            Format("                    Lt=%6.3f m, Ld=%6.3f m, Ld-debond=%6.3f m, Ep=%7.0f MPa, "
                   "fpy=%4.0f MPa",
                   Fin(d.m_dTransferLength * kFtToM), Fin(ld * kFtToM), Fin(ldDebonded * kFtToM),
                   Fin(d.m_dStrandEp * kKsiToMpa), Fin(d.m_dStrandFpy * kKsiToMpa)));
        ctx.Add(
            Format("Rebar :            fy(stirrups)=%4.1f MPa, fy(other)=%4.1f MPa, fs=%4.1f MPa, "
                   "fstt=%4.1f MPa, Es=%7.0f MPa",
                   Fin(d.m_dStirrupFy * kKsiToMpa), Fin(d.m_dLongitudinalFy * kKsiToMpa),
                   Fin(d.m_dSplittingSteelStress * kKsiToMpa),
                   Fin(d.m_dTensionTieSteelStress * kKsiToMpa), Fin(d.m_dRebarEs * kKsiToMpa)));
    } else {
        ctx.Add(Format("Pretension Strand:  Dia=%6.4f in, Area=%6.4f in2, fpu=%4.0f ksi, Grade= %s",
                       Fin(d.m_dStrandDiameter), Fin(d.m_dStrandUnitArea), Fin(d.m_dStrandFpu),
                       d.m_strStrandKind.c_str()));
        // The US form shows the transfer length in inches by multiplying the stored feet by 12
        // (2.5 ft prints "30.00 in"), while Ld stays in feet.
        ctx.Add(Format(
            "                    Lt=%6.2f in, Ld=%6.2f ft, Ld-debond=%6.2f ft, Ep=%5.0f ksi, "
            "fpy=%3.0f ksi",
            Fin(12.0 * d.m_dTransferLength), Fin(ld), Fin(ldDebonded), Fin(d.m_dStrandEp),
            Fin(d.m_dStrandFpy)));
        ctx.Add(
            Format("Rebar :            fy(stirrups)=%4.1f ksi, fy(other)=%4.1f ksi, fs=%4.1f ksi, "
                   "fstt=%4.1f ksi, Es=%5.0f ksi",
                   Fin(d.m_dStirrupFy), Fin(d.m_dLongitudinalFy), Fin(d.m_dSplittingSteelStress),
                   Fin(d.m_dTensionTieSteelStress), Fin(d.m_dRebarEs)));
    }
    ctx.Add(" ");
}

// ---- Loads and vehicles --------------------------------------------------------------------

void WriteLoads(ReportContext& ctx) {
    // Writes the non-composite and composite dead loads, the pedestrian load, the lines of each
    // included vehicle and how two vehicles are combined, and the lowboy option when it is set.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const double klf = m ? kKlfToKnPerM : 1.0;

    ctx.Add("Loads:");
    ctx.Add("------");
    ctx.Add("Dead Load:");
    ctx.Add(Format(m ? "   Non-Composite: Beam=%6.3f kN/m (SW mult=%6.3f), Deck=%6.3f kN/m, "
                       "Overlay=%6.3f kN/m"
                     : "   Non-Composite: Beam=%6.3f klf (SW mult=%6.3f), Deck=%6.3f klf, "
                       "Overlay=%6.3f klf",
                   Fin(d.m_dBeamWeight * klf), Fin(d.m_dSelfWeightMultiplier),
                   Fin(d.m_dDeckWeight * klf), Fin(d.m_dOverlayWeight * klf)));
    std::string userLocation;
    // The user-located diaphragm text is appended only when that option is on. Otherwise the last
    // %s gets an empty string.
    if (d.m_bDiaphragmAtUserLocation) {
        userLocation = m ? Format(" User loc:%6.3f m", Fin(d.m_dDiaphragmUserLocation * kFtToM))
                         : Format(" User loc:%5.1f ft", Fin(d.m_dDiaphragmUserLocation));
    }
    // When HasDiaphragms is false the weight prints as 0, whatever weight is stored.
    const double diaphragmWeight = HasDiaphragms(d) ? d.m_dDiaphragmWeight : 0.0;
    const DiaphragmLabels places = StandardDiaphragmLabels(d);
    // The metric weight is in kN and says so.
    ctx.Add(Format(m ? "                  Diaphragms: Weight=%6.3f kN  Locations: Std: %s%s%s%s"
                     : "                  Diaphragms: Weight=%6.3f kip  Locations: Std: %s%s%s%s",
                   Fin(diaphragmWeight * (m ? kKipToKn : 1.0)), places.quarter, places.third,
                   places.half, userLocation.c_str()));
    ctx.Add(m ? Format("                  Other=%6.3f kN/m",
                       Fin(d.m_dOtherNonCompositeLoad * kKlfToKnPerMShort))
              : Format("                  Other=%6.3f klf", Fin(d.m_dOtherNonCompositeLoad)));
    ctx.Add(Format(m ? "   Composite    : Barriers=%6.3f kN/m, FWS=%6.3f kN/m, Other=%6.3f kN/m"
                     : "   Composite    : Barriers=%6.3f klf, FWS=%6.3f klf, Other=%6.3f klf",
                   Fin(d.m_dBarrierLoad * klf), Fin(d.m_dWearingSurfaceLoad * klf),
                   Fin(DeckOf(d).otherComposite * klf)));
    ctx.Add("Live Load:");
    ctx.Add(Format(m ? "   Pedest   = %5.3f kN/m" : "   Pedest   = %5.3f klf",
                   Fin(d.m_dPedestrianLoad * klf)));
    if (d.m_recVehicle1.m_bIncluded) long_input::WriteVehicleLines(ctx, 1, ctx.metric);
    if (d.m_recVehicle2.m_bIncluded) long_input::WriteVehicleLines(ctx, 2, false);
    // The combination line appears only when both vehicles are included. Any mode other than
    // kCombineGoverning prints the LRFD equation text.
    if (d.m_recVehicle1.m_bIncluded && d.m_recVehicle2.m_bIncluded) {
        ctx.Add(d.m_nVehicleCombineMode == kCombineGoverning
                    ? "   Analysis results of Vehicles 1 & 2 combined using governing vehicle"
                    : "   Analysis results of Vehicles 1 & 2 combined using LRFD Eq. 4.6.2.2.4-1");
    }
    if (d.m_bCheckLowboy) ctx.Add("   Options: Check CA 'lowboy' (Caltrans 3.6.1.3.1)");
    ctx.Add(" ");
}

// ---- Live-load distribution factors --------------------------------------------------------

/// The note behind the moment distribution factor.
std::string MomentFactorNote(const ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    // The metric notes carry no governing-lanes text.
    const char* lanes = m ? "" : ctx.strGoverningLanes.c_str();
    const double in = m ? kInToM : 1.0;
    const double ft = m ? kFtToM : 1.0;
    const int type = d.m_nSuperstructureType;

    // A manually entered factor is noted as such before any rule or formula term is looked at.
    if (d.m_nDistFactorMode != kValueComputed) return " (manually entered)";
    // This may be null. When it is not, it takes precedence over the formula terms under both LRFD
    // and the standard code.
    const char* statics = StaticsRuleNote(d, kDfFamilyMoment);
    if (d.DesignCode().IsLrfd()) {
        if (statics) return statics;
        const double* kg = d.m_adDfKgTerms;
        // For types where connection matters, an insufficient connection shows K, C and D. A
        // sufficient one shows eg, n and Kg for the non-composite channel and tee beam, or the
        // adjacent-box k for the other types.
        if (LrfdConnectionMatters(type)) {
            if (!d.m_bSufficientlyConnected) {
                return Format(m ? "(K=%6.4f, C=%7.4f, D=%7.4f, Sufficiently Connected?: %s)"
                                : "(K=%6.4f, C=%7.4f, D=%7.4f, Sufficiently Connected?: %s%s)",
                              Fin(d.m_dDfK), Fin(d.m_adDfBoxKC[kDfBoxC]),
                              Fin(d.m_adDfBoxKC[kDfBoxD]), "No", lanes);
            }
            if (type == kLrfdChannelNonComposite || type == kLrfdTeeBeamNonComposite) {
                return Format(
                    m ? "(eg=%6.3f m, n=%6.4f, Kg=%8.5f m4, Sufficiently Connected?: %s)"
                      : "(eg=%6.2f in, n=%6.4f, Kg=%8.0f in4, Sufficiently Connected?: %s%s)",
                    Fin(kg[kDfEg] * in), Fin(kg[kDfN]), Fin(kg[kDfKg] * (m ? kIn4ToM4 : 1.0)),
                    "Yes", lanes);
            }
            return Format(m ? "(k=%6.2f, Sufficiently Connected?: %s)"
                            : "(k=%6.2f, Sufficiently Connected?: %s%s)",
                          Fin(d.m_dDfAdjacentBoxK), "Yes", lanes);
        }
        // The composite adjacent box shows only its governing lane count: a count of 1 prints "1",
        // any other value "2 or more".
        if (type == kLrfdAdjacentBoxComposite) {
            return d.m_anDfGoverningLaneCount[kDfGoverningMoment] == 1
                       ? "(Governing # lanes: 1)"
                       : "(Governing # lanes: 2 or more)";
        }
        return Format(
            m ? "(eg=%6.3f m, n=%6.4f, Kg=%8.5f m4)" : "(eg=%6.2f in, n=%6.4f, Kg=%8.0f in4%s)",
            Fin(kg[kDfEg] * in), Fin(kg[kDfN]), Fin(kg[kDfKg] * (m ? kIn4ToM4 : 1.0)), lanes);
    }
    // Standard-code path: the statics note first, then the terms of multi-beam types, then those
    // of the spread box, then the beam spacing alone for every other type.
    if (statics) return statics;
    const double* st = d.m_adDfStandardTerms;
    // Both ends are included, so every type numbered from kStdMultiBeamSolid through
    // kStdMultiBeamChannel takes the channel D and C terms.
    if (type >= kStdMultiBeamSolid && type <= kStdMultiBeamChannel) {
        return Format(m ? "(S=%6.3f m, D=%6.3f, C=%6.3f, K=%6.4f)"
                        : "(S=%6.2f ft, D=%6.3f, C=%6.3f, K=%6.4f%s)",
                      Fin(st[kDfStdSpacing] * ft), Fin(d.m_adDfChannelTerms[kDfChannelD]),
                      Fin(d.m_adDfChannelTerms[kDfChannelC]), Fin(d.m_dDfK), lanes);
    }
    if (type == kStdSpreadBox) {
        return Format(m ? "(NL=%2d, Nb=%2.0f, S=%5.2fm, k=%5.3f, W=%3.1fm)"
                        : "(NL=%2d, Nb=%2.0f, S=%5.2f ft, k=%5.3f, W=%3.1f ft%s)",
                      d.m_nLanes, Fin(st[kDfStdBeams]), Fin(st[kDfStdSpacing] * ft), Fin(d.m_dDfK),
                      Fin(st[kDfStdWidth] * ft), lanes);
    }
    return Format(m ? "(S=%6.3f m)" : "(S=%5.2f ft%s)", Fin(d.m_dBeamSpacing * ft), lanes);
}

// Writes the distribution-factor heading, the moment and shear factors with their notes, and the
// optional skew and de notes.
void WriteDistributionFactors(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const double* skew = d.m_adSkewCorrection;
    // The skew correction terms are shown only under LRFD and only when a correction applies.
    // CFm=0.95 or CFv=1.08 shows them; CFm=CFv=1.0 gives the bare heading.
    if (d.DesignCode().IsLrfd() && (skew[kSkewCFm] < 1.0 || skew[kSkewCFv] > 1.0)) {
        ctx.Add(Format("LL Dist Factors: (skew correction: c1= %6.4f, CFm=%6.4f, CFv=%6.4f)",
                       Fin(skew[kSkewC1]), Fin(skew[kSkewCFm]), Fin(skew[kSkewCFv])));
    } else {
        ctx.Add("LL Dist Factors:");
    }
    const std::string momentNote = MomentFactorNote(ctx);
    const char* statics = StaticsRuleNote(d, kDfFamilyShear);
    // The shear note is decided in order: manual entry, then the statics-rule note, else a single
    // blank that keeps the line's spacing.
    const char* shearNote = d.m_nDistFactorMode != kValueComputed ? " (manually entered)"
                            : statics                             ? statics
                                                                  : " ";
    ctx.Add(Format("   Dist Facs: M=%6.4f %s", Fin(d.m_dDfMoment), momentNote.c_str()));
    ctx.Add(Format("              V=%6.4f %s", Fin(d.m_dDfShear), shearNote));
    // Each note is added only when the helper returns non-empty text, so a design inside the
    // ranges adds no lines.
    if (std::string note = SkewBeyondRangeNote(d); !note.empty()) ctx.Add(std::move(note));
    if (std::string note = DeBeyondENote(d, ctx.metric); !note.empty()) ctx.Add(std::move(note));
    ctx.Add(" ");
}

// ---- Load and resistance factors -----------------------------------------------------------

void WriteFactors(ReportContext& ctx) {
    // The factor lines come from the long form unchanged, and the page break after them closes the
    // input part of the short form.
    long_input::WriteLoadAndResistanceFactors(ctx);
    ctx.PageBreak();
}

}  // namespace

// Appends the whole input part to the context in a fixed order. The opening depends on whether the
// span is continuous; section, material, loads, distribution factors and factors follow in every
// case.
void WriteShortFormInput(ReportContext& ctx) {
    if (ctx.doc.m_bContinuous) {
        WriteContinuousOpening(ctx);
    } else {
        WriteSimpleSpanOpening(ctx);
    }
    WriteSectionProperties(ctx);
    WriteMaterialProperties(ctx);
    WriteLoads(ctx);
    WriteDistributionFactors(ctx);
    WriteFactors(ctx);
}

}  // namespace kordel
