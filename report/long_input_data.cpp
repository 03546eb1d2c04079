// Long form: girder, section, material, load, vehicle and factor data. The block restates the
// design data of the girder; it computes nothing but a few sums of stored values.
#include <string>

#include "document/derived_labels.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "platform/text_format.h"
#include "report/long_input_common.h"
#include "report/report_units.h"
#include "report/text_report.h"

namespace kordel {

namespace {

using namespace long_input;

/// Span data of a girder of a chain (the bridge and deck data are in the continuity block).
void WriteChainSpanData(ReportContext& ctx) {
    // Prints the current span and girder numbers, the girder location label, and the girder,
    // release and design spans. The spans convert from feet in the metric form, with the unit word
    // chosen once.
    const CKordelDoc& d = ctx.doc;
    const char* unit = ctx.metric ? "m" : "ft";
    auto ft = [&](double x) { return Conv(ctx, x, kFtToM); };
    ctx.Add(Format("Span:%2d, Girder:%2d, Beam Loc: %s", d.m_nCurrentSpan, d.m_nCurrentGirder,
                   GirderLocationLabel(d.m_nGirderLocation)));
    ctx.Add(" ");
    ctx.Add("Span Data:");
    ctx.Add("----------");
    ctx.Add(Format("Girder Length: %8.2f %s", ft(d.m_dGirderLength), unit));
    ctx.Add(Format("Release Span : %8.2f %s", ft(d.m_dReleaseSpan), unit));
    ctx.Add(Format("Design Span  : %8.2f %s", ft(d.m_dDesignSpan), unit));
    ctx.Add(" ");
}

/// Span, framing, segment and deck data of a simple span.
void WriteSimpleSpanData(ReportContext& ctx) {
    // Lays out the span lengths in the left column and the framing data on the right. The segments
    // follow when there are more than one, then the simple-span deck.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto ft = [&](double x) { return Conv(ctx, x, kFtToM); };
    ctx.Add("Span Length:                    Framing:");
    ctx.Add("------------                    --------");
    ctx.Add(Format(m ? "Girder Length: %8.2f m       Super Type  : %s"
                     : "Girder Length: %8.2f ft      Super Type  : %s",
                   ft(d.m_dGirderLength), d.m_strSuperstructureType.c_str()));
    // The metric form prints the bridge width and the overhang with three decimals in metres; the
    // US form prints two decimals in feet.
    ctx.Add(Format(m ? "Release Span : %8.2f m       Bridge Width:%6.3f m      No. Beams:  %2d     "
                       "Overhang  : %5.3f m "
                     : "Release Span : %8.2f ft      Bridge Width:%6.2f ft     No. Beams:  %2d     "
                       "Overhang  : %5.2f ft",
                   ft(d.m_dReleaseSpan), ft(d.m_dBridgeWidth), d.m_nBeams, ft(d.m_dOverhang)));
    // An interior girder has no de: "--".
    ctx.Add(FormatCells(
        m ? "Design Span  : %8.2f m       Curb-to-Curb:%6.3f m      No. Lanes:  %2d     "
            "de        : %5.3f m "
          : "Design Span  : %8.2f ft      Curb-to-Curb:%6.2f ft     No. Lanes:  %2d     "
            "de        : %5.2f ft",
        ft(d.m_dDesignSpan), ft(d.m_dCurbToCurb), d.m_nLanes,
        IfInUse(IsExteriorGirder(d), ft(d.m_dDe))));
    // The skew angle is a number only under LRFD. Other codes print n/a in its place and leave the
    // spacing and girder location unchanged.
    if (d.DesignCode().IsLrfd()) {
        ctx.Add(Format(m ? "                                Beam Spacing: %5.3f m      Beam Loc : "
                           "%s     Skew Angle: %5.3f deg"
                         : "                                Beam Spacing: %5.2f ft     Beam Loc : "
                           "%s     Skew Angle: %5.2f deg",
                       ft(d.m_dBeamSpacing), GirderLocationLabel(d.m_nGirderLocation),
                       Fin(d.m_dSkewAngle)));
    } else {
        ctx.Add(Format(m ? "                                Beam Spacing: %5.3f m      Beam Loc : "
                           "%s     Skew Angle: n/a"
                         : "                                Beam Spacing: %5.2f ft     Beam Loc : "
                           "%s     Skew Angle: n/a",
                       ft(d.m_dBeamSpacing), GirderLocationLabel(d.m_nGirderLocation)));
    }
    // The segment line is written only for more than one segment, and the count is clamped to
    // kMaxSegmentSlots before m_adSegments is indexed.
    if (d.m_nSegments > 1) {
        const int segments = ClampCount(d.m_nSegments, kMaxSegmentSlots);
        std::string line = "Segments (Seg. No:Length/Closure): ";
        // Each segment prints its number and length. A closure follows every segment but the last,
        // since it lies between segment k and the next one; three segments give 1:L1/C1, 2:L2/C2,
        // 3:L3.
        for (int k = 0; k < segments; ++k) {
            AppendFormat(line, m ? "%1d:%5.2fm" : "%1d:%5.2fft", k + 1,
                         ft(d.m_adSegments[k][kSegmentLength]));
            if (k < segments - 1) {
                AppendFormat(line, m ? "/%4.2fm, " : "/%4.2fft, ",
                             ft(d.m_adSegments[k][kSegmentClosure]));
            }
        }
        // The segment line is set off by a blank line on each side.
        ctx.Add(" ");
        ctx.Add(line);
        ctx.Add(" ");
    }
    // The deck table follows, with its method line.
    WriteSimpleSpanDeck(ctx, /*effWidthMethod=*/true);
}

/// One row of the property table: the gross part (three columns, a fourth with end blocks) and,
/// when strands are transformed, the transformed part (four columns).
struct PropertyRow {
    // The label printed before the US values. Every label is eleven characters and ends in a
    // blank, so the first value column starts at the same place on every row.
    const char* labelUs;
    // The metric label, also eleven characters.
    const char* labelMetric;
    int usDecimals;         ///< decimals of a US value, 2 or 0
    int metricDecimals;     ///< decimals of a metric value, 3 or 4
    double factor;          ///< metric factor
    double gross[4];        ///< beam, beam + deck, beam + deck + overlay, end block
    double transformed[4];  ///< at release, at final, with deck, with deck and overlay
};

// Prints the optional end-block dimensions, the two heading lines, six property rows and then the
// Sdck line. End blocks add a fourth gross column and transformed strands add four transformed
// columns; these two flags decide every width and gap below.
void WritePropertyTable(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const bool endBlocks = d.m_bIncludeEndBlocks != 0;
    const bool transformed = d.m_nTransformStrandsMode != kTransformNone;
    // Gross and transformed values are read at midspan; only the end-block column reads the left
    // bearing station.
    const int mid = kStationMidspan, end = kStationLeftBearing;

    if (endBlocks) {
        // An I-girder end block also prints a width and a transition; other sections print only
        // its length.
        if (d.m_nSectionType == kSectionIGirder) {
            ctx.Add(Format(m ? "End Blk : Width=%6.3f m, Length=%6.3f m, Transition=%6.3f m"
                             : "End Blk : Width=%6.2f in, Length=%6.2f ft, Transition=%6.2f ft",
                           Conv(ctx, d.m_dEndBlockWidth, kInToM),
                           Conv(ctx, d.m_dEndBlockLength, kFtToM),
                           Conv(ctx, d.m_dEndBlockTransition, kFtToM)));
        } else {
            ctx.Add(Format(m ? "End Blk : Length=%5.2f m" : "End Blk : Length=%5.2f ft",
                           Conv(ctx, d.m_dEndBlockLength, kFtToM)));
        }
    }
    // The transformed headings are empty strings when strands are not transformed, so appending
    // them leaves the gross headings unchanged.
    const std::string transformedHeading1 =
        transformed ? "    |-----------Transformed Properties---------|" : "";
    const std::string transformedHeading2 =
        transformed ? "      Bm@Init    Bm@Final   Beam+Deck   Bm+Dk+Ovr" : "";
    if (endBlocks) {
        ctx.Add("            |-------------Gross Properties-------------|" + transformedHeading1);
        ctx.Add("              Beam   Beam+Deck   Bm+Dk+Ovrlay End Block" + transformedHeading2);
    } else {
        ctx.Add("            |---------Gross Properties-------|" + transformedHeading1);
        ctx.Add("              Beam   Beam+Deck   Bm+Dk+Ovrlay" + transformedHeading2);
    }

    const auto& A = d.m_adAreaAtStation;
    const auto& Y = d.m_adCentroidAtStation;
    const auto& I = d.m_adInertiaAtStation;
    const auto& S = d.m_adSectionModulusAtStation;
    const double h = d.m_dSectionHeight, hc = d.m_dCompositeHeight;
    // The beam-plus-deck height is the composite height less the overlay thickness: 60.0 in
    // composite with a 0.5 in overlay gives 59.5 in. The end-block column repeats the beam height
    // h.
    const double hDeck = hc - DeckOf(d).overlay;
    // Each row lists its gross values in heading order, then its transformed values at release, at
    // final, with deck, and with deck and overlay. Sb and St differ only in the S index, one
    // apart.
    const PropertyRow rows[] = {
        {"Height,in: ", "Height,m : ", 2, 3, kInToM, {h, hDeck, hc, h}, {h, h, hDeck, hc}},
        {"Area,in2 : ",
         "Area,m2  : ",
         2,
         4,
         kSqInToSqM,
         {A[mid][0], A[mid][1], A[mid][2], A[end][0]},
         {A[mid][3], A[mid][4], A[mid][5], A[mid][6]}},
        {"cg,in    : ",
         "cg,m     : ",
         2,
         3,
         kInToM,
         {Y[mid][0], Y[mid][1], Y[mid][2], Y[end][0]},
         {Y[mid][3], Y[mid][4], Y[mid][5], Y[mid][6]}},
        {"Ixx,in4  : ",
         "Ixx,m4   : ",
         0,
         5,
         kIn4ToM4,
         {I[mid][0], I[mid][1], I[mid][2], I[end][0]},
         {I[mid][3], I[mid][4], I[mid][5], I[mid][6]}},
        {"Sb,in3   : ",
         "Sb,m3    : ",
         0,
         4,
         kCuInToCuM,
         {S[mid][0], S[mid][4], S[mid][8], S[end][0]},
         {S[mid][12], S[mid][16], S[mid][20], S[mid][24]}},
        {"St,in3   : ",
         "St,m3    : ",
         0,
         4,
         kCuInToCuM,
         {S[mid][1], S[mid][5], S[mid][9], S[end][1]},
         {S[mid][13], S[mid][17], S[mid][21], S[mid][25]}},
    };
    // Gross columns are separated by three blanks, then four; the transformed part opens with
    // five blanks after the end-block column, eight without it.
    const char* grossGaps[] = {"", "   ", "    ", "    "};
    // Every row is built the same way, so a new property needs only a new entry in rows.
    for (const PropertyRow& r : rows) {
        // Each value is converted with the row's factor and printed in eight places with the
        // decimals of the form. A US Ixx of 260730.4 in4 with 0 decimals prints as "  260730".
        auto value = [&](double x) {
            const double v = Conv(ctx, x, r.factor);
            return FormatCells("%8.*f", m ? r.metricDecimals : r.usDecimals, v);
        };
        // The label ends in a blank, so the first gross value needs no gap; that is why grossGaps
        // starts with an empty string.
        std::string line = m ? r.labelMetric : r.labelUs;
        // Three gross columns are printed, or four when end blocks add the end-block column.
        for (int c = 0; c < (endBlocks ? 4 : 3); ++c) {
            line += grossGaps[c];
            line += value(r.gross[c]);
        }
        if (transformed) {
            // The opening gap differs so that the transformed values sit under their heading
            // whichever gross heading comes before them.
            line += endBlocks ? "     " : "        ";
            for (int c = 0; c < 4; ++c) {
                if (c > 0) line += "    ";
                line += value(r.transformed[c]);
            }
        }
        ctx.Add(std::move(line));
    }
    auto s3 = [&](double x) { return Conv(ctx, x, kCuInToCuM); };
    // The Sdck label is one character shorter than the others, and the twelve blanks after it skip
    // the beam column. Its two values therefore fall under Beam+Deck and Bm+Dk+Ovrlay.
    std::string sdck = FormatCells(
        m ? "Sdck,m3  :            %8.4f    %8.4f" : "Sdck,in3 :            %8.0f    %8.0f",
        s3(S[mid][6]), s3(S[mid][10]));
    // The padding puts the transformed pair under Beam+Deck and Bm+Dk+Ovr. Without end blocks, the
    // second gross value ends at character 42 and that transformed column starts at 74, 32 blanks
    // later. The end-block column and its gaps add nine, hence 41.
    if (transformed && endBlocks) {
        AppendFormatCells(sdck,
                          m ? "                                         %8.4f    %8.4f"
                            : "                                         %8.0f    %8.0f",
                          s3(S[mid][22]), s3(S[mid][26]));
    } else if (transformed) {
        AppendFormatCells(sdck,
                          m ? "                                %8.4f    %8.4f"
                            : "                                %8.0f    %8.0f",
                          s3(S[mid][22]), s3(S[mid][26]));
    }
    // The Sdck line is always written, with only its gross pair when strands are not transformed.
    ctx.Add(sdck);
    ctx.Add(" ");
}

// Writes the name and kern points, the flanges and the web line, then the property table. Under
// LRFD the web line also carries J and the volume-to-surface ratio.
void WriteSectionProperties(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto in = [&](double x) { return Conv(ctx, x, kInToM); };
    ctx.Add("Section Properties:");
    ctx.Add("-------------------");
    ctx.Add(Format(m ? "Name    : %s    Kern Points: Lower=%5.3f m, Upper=%5.3f m"
                     : "Name    : %s    Kern Points: Lower=%5.2f in, Upper=%5.2f in",
                   d.m_strSectionName.c_str(), in(d.m_dKernLower), in(d.m_dKernUpper)));
    ctx.Add(
        Format(m ? "Flanges : Top: Wid=%6.3f m , Thk=%5.3f m    Bot: Width=%6.3f m, Ht=%5.3f m  "
                 : "Flanges : Top: Wid=%6.2f in, Thk=%5.2f in   Bot: Width=%6.1f in, Ht=%5.1f in ",
               in(d.m_dTopFlangeWidth), in(d.m_dTopFlangeThickness), in(d.m_dBottomFlangeWidth),
               in(d.m_dBottomFlangeThickness)));
    // Iyy goes through NonZeroCell in eight places, with five decimals in m4 or none in in4.
    const std::string iyy = NonZeroCell(Conv(ctx, d.m_dSectionIyy, kIn4ToM4), 8, m ? 5 : 0);
    if (d.DesignCode().IsLrfd()) {
        const std::string J = TorsionConstantCell(ctx);
        ctx.Add(Format(m ? "Web(s)  : Width=%6.3f m, No=%2d, bwo=%6.3f m    J=%s m4   V/S=%6.4f "
                           "m   Iyy=%s m4"
                         : "Web(s)  : Width=%6.2f in, No=%2d, bwo=%6.2f in    J=%s in4   "
                           "V/S=%6.3f in   Iyy=%sin4",
                       in(d.m_dWebWidth), d.m_nWebCount, in(d.m_dBwo), J.c_str(),
                       in(d.m_dVolumeToSurface), iyy.c_str()));
    } else {
        ctx.Add(Format(m ? "Web(s)  : Width=%6.3f m, No=%2d, bwo=%6.3f m   Iyy=%s m4"
                         : "Web(s)  : Width=%6.2f in, No=%2d, bwo=%6.2f in   Iyy=%sin4",
                       in(d.m_dWebWidth), d.m_nWebCount, in(d.m_dBwo), iyy.c_str()));
    }
    WritePropertyTable(ctx);
}

// Prints the concrete table, the Ec method and the edition's rupture and cracking factors, then
// the strand, post-tensioning and rebar lines.
void WriteMaterials(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto ksi = [&](double x) { return Conv(ctx, x, kKsiToMpa); };
    auto kcf = [&](double x) { return Conv(ctx, x, kKcfToKgPerM3); };
    ctx.Add("Material Properties:");
    ctx.Add("--------------------");
    ctx.Add("             Beam(rel)  Beam(fin)      Deck   Overlay");
    // The deck and overlay columns of a girder without a deck show "--".
    const bool deck = HasCompositeDeck(d);
    // The overlay column repeats the deck's values on each row, so one IfInUse result serves both
    // cells.
    const double deckFc = IfInUse(deck, ksi(d.m_dDeckFc));
    const double deckDensity = IfInUse(deck, kcf(d.m_dDeckDensity));
    const double deckEc = IfInUse(deck, ksi(d.m_dDeckEc));
    ctx.Add(FormatCells(m ? "f'c,MPa      : %6.2f     %6.2f     %6.2f   %6.2f"
                          : "f'c,ksi    :   %6.3f     %6.3f     %6.3f   %6.3f",
                        ksi(d.m_dBeamFci), ksi(d.m_dBeamFc), deckFc, deckFc));
    // One beam density serves both the release column and the final column.
    ctx.Add(FormatCells(m ? "Density,kg/m3: %6.1f     %6.1f     %6.1f   %6.1f"
                          : "Density,kcf:   %6.3f     %6.3f     %6.3f   %6.3f",
                        kcf(d.m_dBeamDensity), kcf(d.m_dBeamDensity), deckDensity, deckDensity));
    ctx.Add(FormatCells(m ? "Ec,MPa       : %6.0f     %6.0f     %6.0f   %6.0f"
                          : "Ec,ksi     :   %6.1f     %6.1f     %6.1f   %6.1f",
                        ksi(d.m_dBeamEci), ksi(d.m_dBeamEc), deckEc, deckEc));
    // The HS formula prints only the Ect multiplier and wct, user-specified values print no
    // factors, and every other method prints both multipliers and both unit weights.
    if (d.m_nEcMethod == kEcByHsFormula) {
        ctx.Add(Format(m ? "Ec method    : HS for Eci,Ec; Spec for Ect:mult=%6.2f, wct=%6.3f kg/m3"
                         : "Ec method  : HS for Eci,Ec; Spec for Ect:mult=%6.2f, wct=%6.3f kcf",
                       Fin(d.m_dEctFactor), kcf(d.m_dWct)));
    } else if (d.m_nEcMethod == kEcSpecified) {
        ctx.Add(m ? "Ec method    : User-specified values" : "Ec method  : User-specified values");
    } else {
        ctx.Add(Format(
            m ? "Ec method    : per Spec: Ec mult=%6.2f, wc=%6.3f kg/m3, Ect mult=%6.2f, wct=%6.3f "
                "kg/m3"
              : "Ec method  : per Spec: Ec mult=%6.2f, wc=%6.3f kcf, Ect mult=%6.2f, wct=%6.3f kcf",
            Fin(d.m_dEcFactor), kcf(d.m_dEcUnitWeight), Fin(d.m_dEctFactor), kcf(d.m_dWct)));
    }
    ctx.Add(
        Format(m ? "Type         :%7s    %7s    %7s  %7s" : "Type       :  %7s    %7s    %7s  %7s",
               ctx.strBeamDensity.c_str(), ctx.strBeamDensity.c_str(), ctx.strDeckDensity.c_str(),
               ctx.strDeckDensity.c_str()));
    // The LRFD 5th edition prints three Fr factors. Other editions, except the Standard
    // Specifications, print the Mcr gamma factors and two Fr factors; the Standard Specifications
    // print neither. The lightweight line below follows in every case, and the float factors are
    // widened for printf.
    if (d.DesignCode().Is(Edition::Lrfd5th)) {
        ctx.Add(Format(
            "Fr Factors :  Normal Weight : Generic Factor= %4.2f, 5.7.3.3.2= %4.2f, "
            "5.8.3.4.3= %4.2f",
            Fin(static_cast<double>(d.m_fFrGeneric)), Fin(static_cast<double>(d.m_fFrMinReinf)),
            Fin(static_cast<double>(d.m_fFrShear))));
    } else if (!d.DesignCode().Is(Edition::StandardSpecs)) {
        ctx.Add(Format(
            "Mcr Factors: Gamma Factor 1= %4.2f  Gamma Factor 2= %4.2f  Gamma Factor 3= %4.2f",
            Fin(static_cast<double>(d.m_fMcrGamma1)), Fin(static_cast<double>(d.m_fMcrGamma2)),
            Fin(static_cast<double>(d.m_fMcrGamma3))));
        ctx.Add(Format("Fr Factors :  Normal Weight : Generic Factor= %4.2f, 5.8.3.4.3= %4.2f",
                       Fin(static_cast<double>(d.m_fFrGeneric)),
                       Fin(static_cast<double>(d.m_fFrShear))));
    }
    ctx.Add(Format("              Sand Lt-Weight: %4.2f    All Lt-Weight: %4.2f",
                   Fin(static_cast<double>(d.m_fFrSandLightweight)),
                   Fin(static_cast<double>(d.m_fFrAllLightweight))));

    ctx.Add(
        Format(m ? "Pretensioned Strand:  Dia=%6.4f mm, Area=%6.4f mm2, fpu=%4.0f MPa, Grade= %s"
                 : "Pretensioned Strand:  Dia=%6.4f in, Area=%6.4f in2, fpu=%4.0f ksi, Grade= %s",
               Conv(ctx, d.m_dStrandDiameter, kInToMm), Conv(ctx, d.m_dStrandUnitArea, kSqInToSqMm),
               ksi(d.m_dStrandFpu), d.m_strStrandKind.c_str()));
    // The transfer length is held in feet: inches in the US form, metres in the metric form.
    const double lt = m ? Conv(ctx, d.m_dTransferLength, kFtToM) : Fin(12.0 * d.m_dTransferLength);
    // With a stored 2.5 ft, the US line shows Lt=30.00 in while Ld and Ld-debond stay in feet.
    ctx.Add(Format(m ? "                      Lt=%6.3f m, Ld=%6.3f m, Ld-debond=%6.3f m, Ep=%7.0f "
                       "MPa, fpy=%4.0f MPa"
                     : "                      Lt=%6.2f in, Ld=%6.2f ft, Ld-debond=%6.2f ft, "
                       "Ep=%5.0f ksi, fpy=%3.0f ksi",
                   lt, Conv(ctx, d.m_adDevelopmentLengths[kDevelopmentBonded], kFtToM),
                   Conv(ctx, d.m_adDevelopmentLengths[kDevelopmentDebonded], kFtToM),
                   ksi(d.m_dStrandEp), ksi(d.m_dStrandFpy)));
    // The post-tensioning strand line appears only for post-tensioned designs.
    if (d.m_nPrestressType == kPostTensioned) {
        ctx.Add(Format(m ? "PT Strand          :  Dia=%6.4f mm, Area=%6.4f mm2, fpu=%4.0f MPa, "
                           "Grade= %s, fpy=%4.0f MPa"
                         : "PT Strand          :  Dia=%6.4f in, Area=%6.4f in2, fpu=%4.0f ksi, "
                           "Grade= %s, fpy=%4.0f ksi",
                       Conv(ctx, d.m_dPTStrandDiameter, kInToMm),
                       Conv(ctx, d.m_dPTStrandUnitArea, kSqInToSqMm), ksi(d.m_dPTStrandFpu),
                       d.m_strPTStrandKind.c_str(), ksi(d.m_dPTStrandFpy)));
    }
    // All four rebar stresses and the modulus convert from ksi to MPa in the metric form.
    ctx.Add(Format(m ? "Rebar              :  fy(stirrups)=%4.1f MPa, fy(other)=%4.1f MPa, "
                       "fs=%4.1f MPa, fstt=%4.1f MPa, Es=%7.0f MPa"
                     : "Rebar              :  fy(stirrups)=%4.1f ksi, fy(other)=%4.1f ksi, "
                       "fs=%4.1f ksi, fstt=%4.1f ksi, Es=%5.0f ksi",
                   ksi(d.m_dStirrupFy), ksi(d.m_dLongitudinalFy), ksi(d.m_dSplittingSteelStress),
                   ksi(d.m_dTensionTieSteelStress), ksi(d.m_dRebarEs)));
    ctx.Add(" ");
}

// Prints the dead loads, then the live loads: each included vehicle, the combination note and the
// lowboy option.
void WriteLoads(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    auto klf = [&](double x) { return Conv(ctx, x, kKlfToKnPerM); };
    ctx.Add("Loads:");
    ctx.Add("------");
    ctx.Add("Dead Load:");
    ctx.Add(Format(
        m ? "   Non-Composite: Beam=%6.3f kN/m (SW mult=%6.3f), Deck=%6.3f kN/m, Overlay=%6.3f kN/m"
          : "   Non-Composite: Beam=%6.3f klf (SW mult=%6.3f), Deck=%6.3f klf, Overlay=%6.3f klf",
        klf(d.m_dBeamWeight), Fin(d.m_dSelfWeightMultiplier), klf(d.m_dDeckWeight),
        klf(d.m_dOverlayWeight)));
    // The user-location suffix is added only when a diaphragm is set at a user location; otherwise
    // the line ends after the standard labels.
    const std::string userLoc = d.m_bDiaphragmAtUserLocation
                                    ? Format(m ? " User loc:%6.3f m" : " User loc:%5.1f ft",
                                             Conv(ctx, d.m_dDiaphragmUserLocation, kFtToM))
                                    : std::string();
    // No diaphragm at any position: the weight entered has nothing to act on.
    const double diaphragm = HasDiaphragms(d) ? d.m_dDiaphragmWeight : 0.0;
    // StandardDiaphragmLabels supplies the quarter-, third- and half-point labels, which are
    // printed back to back.
    const DiaphragmLabels places = StandardDiaphragmLabels(d);
    // The metric weight is in kN and says so, as the short form does.
    ctx.Add(Format(m ? "                  Diaphragms: Weight=%6.3f kN  Locations: Std: %s%s%s%s"
                     : "                  Diaphragms: Weight=%6.3f kip  Locations: Std: %s%s%s%s",
                   Conv(ctx, diaphragm, kKipToKn), places.quarter, places.third, places.half,
                   userLoc.c_str()));
    // The other non-composite load converts with kKlfToKnPerMShort, unlike the distributed loads
    // around it.
    ctx.Add(Format(m ? "                  Other=%6.3f kN/m" : "                  Other=%6.3f klf",
                   Conv(ctx, d.m_dOtherNonCompositeLoad, kKlfToKnPerMShort)));
    // The composite Other load comes from DeckOf, not from a raw field.
    ctx.Add(Format(m ? "   Composite    : Barriers=%6.3f kN/m, FWS=%6.3f kN/m, Other=%6.3f kN/m"
                     : "   Composite    : Barriers=%6.3f klf, FWS=%6.3f klf, Other=%6.3f klf",
                   klf(d.m_dBarrierLoad), klf(d.m_dWearingSurfaceLoad),
                   klf(DeckOf(d).otherComposite)));
    ctx.Add("Live Load:");
    ctx.Add(Format(m ? "   Pedest   = %5.3f kN/m" : "   Pedest   = %5.3f klf",
                   klf(d.m_dPedestrianLoad)));
    // Vehicle 1 breaks its axle lines after the last axle as well; vehicle 2 breaks only between
    // axles. The note is then written with threeCases, so modes other than governing and overload
    // print that the results are not combined.
    if (d.m_recVehicle1.m_bIncluded) WriteVehicleLines(ctx, 1, true);
    if (d.m_recVehicle2.m_bIncluded) WriteVehicleLines(ctx, 2, false);
    WriteCombinationNote(ctx, true);
    if (d.m_bCheckLowboy) ctx.Add("   Options: Check CA 'lowboy' (Caltrans 3.6.1.3.1)");
    ctx.Add(" ");
}

/// The note behind the moment distribution factor.
std::string MomentNote(const ReportContext& ctx) {
    // The order of the early returns decides the note: a single girder in the US form, then manual
    // entry, then a statics rule note, then the note for the code and superstructure type. The
    // metric form never prints the single-girder note and falls through to the later cases.
    const CKordelDoc& d = ctx.doc;
    const bool m = ctx.metric;
    const std::string& lanes = ctx.strGoverningLanes;
    const std::string approx = d.m_bDfApprox == 1 ? "(Approx)" : "";
    const int type = d.m_nSuperstructureType;
    if (!m && d.m_nBeams == 1) return " (1 girder)";
    if (d.m_nDistFactorMode != kValueComputed) return " (manually entered)";
    const char* statics = StaticsRuleNote(d, kDfFamilyMoment);
    if (d.DesignCode().IsLrfd()) {
        if (statics) return statics;
        // eg, n and Kg are read once for the LRFD notes that print them; eg converts from inches
        // and Kg from in4.
        const double eg = Conv(ctx, d.m_adDfKgTerms[kDfEg], kInToM);
        const double n = Fin(d.m_adDfKgTerms[kDfN]);
        const double kg = Conv(ctx, d.m_adDfKgTerms[kDfKg], kIn4ToM4);
        // Where connection matters, sufficiently connected channels and tee beams print eg, n and
        // Kg, and other sufficiently connected types print k. Types that are not sufficiently
        // connected print K, C and D.
        if (LrfdConnectionMatters(type)) {
            if (d.m_bSufficientlyConnected) {
                if (type == kLrfdChannelNonComposite || type == kLrfdTeeBeamNonComposite) {
                    return m ? Format(
                                   "(eg=%6.3f m, n=%6.4f, Kg=%8.5f m4, Sufficiently Connected?: "
                                   "%s)",
                                   eg, n, kg, "Yes")
                             : Format(
                                   "(eg=%6.2f in, n=%6.4f, Kg=%8.0f in4, Sufficiently Connected?: "
                                   "%s%s)",
                                   eg, n, kg, "Yes", lanes.c_str());
                }
                return m ? Format("(k=%6.2f, Sufficiently Connected?: %s)",
                                  Fin(d.m_dDfAdjacentBoxK), "Yes")
                         : Format("(k=%6.2f, Sufficiently Connected?: %s%s)",
                                  Fin(d.m_dDfAdjacentBoxK), "Yes", lanes.c_str());
            }
            // The K, C and D note has one string for both forms, so it appends the governing-lanes
            // text in the metric form as well.
            return Format("(K=%6.3f%s, C=%7.4f, D=%7.4f, Sufficiently Conn.?: %s%s)", Fin(d.m_dDfK),
                          approx.c_str(), Fin(d.m_adDfBoxKC[kDfBoxC]), Fin(d.m_adDfBoxKC[kDfBoxD]),
                          "No", lanes.c_str());
        }
        // A composite adjacent box prints only whether one lane, or two or more, governed the
        // moment factor.
        if (type == kLrfdAdjacentBoxComposite) {
            return d.m_anDfGoverningLaneCount[kDfGoverningMoment] == 1
                       ? "(Governing # lanes: 1)"
                       : "(Governing # lanes: 2 or more)";
        }
        // The US notes append the governing-lanes text; the metric ones do not.
        return m ? Format("(eg=%6.3f m, n=%6.4f, Kg=%8.5f m4)", eg, n, kg)
                 : Format("(eg=%6.2f in, n=%6.4f, Kg=%8.0f in4%s)", eg, n, kg, lanes.c_str());
    }
    if (statics) return statics;
    // Under the Standard Specifications a girder type prints the beam spacing. Multi-beam types
    // print the spacing term with D, C and K; they are every type value from solid to channel. A
    // spread box prints lanes, beams, spacing, k and width, and any other type falls back to the
    // spacing.
    const double spacing = Conv(ctx, d.m_dBeamSpacing, kFtToM);
    if (type == kStdGirder)
        return m ? Format("(S=%6.3f m)", spacing) : Format("(S=%5.2f ft)", spacing);
    if (type >= kStdMultiBeamSolid && type <= kStdMultiBeamChannel) {
        const double s = Conv(ctx, d.m_adDfStandardTerms[kDfStdSpacing], kFtToM);
        const double dd = Fin(d.m_adDfChannelTerms[kDfChannelD]),
                     c = Fin(d.m_adDfChannelTerms[kDfChannelC]);
        return m ? Format("(S=%6.3f m, D=%6.3f, C=%6.3f, K=%6.4f%s)", s, dd, c, Fin(d.m_dDfK),
                          approx.c_str())
                 : Format("(S=%6.2f ft, D=%6.3f, C=%6.3f, K=%6.4f%s%s)", s, dd, c, Fin(d.m_dDfK),
                          approx.c_str(), lanes.c_str());
    }
    if (type == kStdSpreadBox) {
        const double nb = Fin(d.m_adDfStandardTerms[kDfStdBeams]);
        const double s = Conv(ctx, d.m_adDfStandardTerms[kDfStdSpacing], kFtToM);
        const double w = Conv(ctx, d.m_adDfStandardTerms[kDfStdWidth], kFtToM);
        return m ? Format("(NL=%2d, Nb=%2.0f, S=%5.2fm, k=%5.3f, W=%3.1fm)", d.m_nLanes, nb, s,
                          Fin(d.m_dDfK), w)
                 : Format("(NL=%2d, Nb=%2.0f, S=%5.2f ft, k=%5.3f, W=%3.1f ft%s)", d.m_nLanes, nb,
                          s, Fin(d.m_dDfK), w, lanes.c_str());
    }
    return m ? Format("(S=%6.3f m)", spacing) : Format("(S=%5.2f ft%s)", spacing, lanes.c_str());
}

// Makes the same first two checks as the moment note. Without a statics rule note it returns a
// single blank rather than an empty string.
std::string ShearNote(const ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    if (!ctx.metric && d.m_nBeams == 1) return " (1 girder)";
    if (d.m_nDistFactorMode != kValueComputed) return " (manually entered)";
    const char* statics = StaticsRuleNote(d, kDfFamilyShear);
    return statics ? statics : " ";
}

// The fatigue note has no single-girder case. Without a manual entry or a statics note, the factor
// is labelled as for one lane.
std::string FatigueNote(const ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    if (d.m_nDistFactorMode != kValueComputed) return " (manually entered)";
    const char* statics = StaticsRuleNote(d, kDfFamilyFatigue);
    return statics ? statics : " (1 lane)";
}

// Prints the heading with any skew correction, the three factors with their notes and the optional
// range notes. A continuous LRFD girder also gets its left/right and per-support factors.
void WriteDistributionFactors(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    const std::string lowJ = d.m_bDfJLow == 1 ? "(J may be too low)" : "";
    const double cfm = Fin(d.m_adSkewCorrection[kSkewCFm]),
                 cfv = Fin(d.m_adSkewCorrection[kSkewCFv]);
    const double c1 = Fin(d.m_adSkewCorrection[kSkewC1]);
    // The correction shows only under LRFD and only when it changes a factor: CFm below 1 or CFv
    // above 1. With CFm = 1.0000 and CFv = 1.0520 the correction heading appears; with both at 1
    // the plain heading is written.
    if (d.DesignCode().IsLrfd() && (cfm < 1.0 || cfv > 1.0)) {
        // CFm is printed only when the moment factor is adjusted for skew; the shear correction is
        // always shown.
        if (d.m_bSkewAdjustMomentDf) {
            ctx.Add(Format("LL Dist Factors: (skew correction: c1= %6.4f, CFm=%6.4f, CFv=%6.4f) %s",
                           c1, cfm, cfv, lowJ.c_str()));
        } else {
            ctx.Add(Format("LL Dist Factors: (skew correction: c1= %6.4f, CFv=%6.4f) %s", c1, cfv,
                           lowJ.c_str()));
        }
    } else {
        ctx.Add(Format("LL Dist Factors: %s", lowJ.c_str()));
    }
    ctx.Add(Format("   Dist Facs: M=%6.4f %s", Fin(d.m_dDfMoment), MomentNote(ctx).c_str()));
    ctx.Add(Format("              V=%6.4f %s", Fin(d.m_dDfShear), ShearNote(ctx).c_str()));
    ctx.Add(Format("              F=%6.4f %s", Fin(d.m_dDfFatigue), FatigueNote(ctx).c_str()));
    // Each range note is added only when its helper returns text.
    if (std::string note = SkewBeyondRangeNote(d); !note.empty()) ctx.Add(std::move(note));
    if (std::string note = DeBeyondENote(d, ctx.metric); !note.empty()) ctx.Add(std::move(note));

    if (d.DesignCode().IsLrfd() && d.m_bContinuous == 1) {
        // Shear factors at the bearings of every support of the chain, seven to a line.
        const int supports = ChainSpans(d) + 1;
        std::string line =
            Format("         M,Left=%6.4f  M,Right=%6.4f  V,@Brg(L->R):",
                   Fin(d.m_adDfMomentLeftRight[kDfLeft]), Fin(d.m_adDfMomentLeftRight[kDfRight]));
        int onLine = 0;
        for (int j = 1; j <= supports; ++j) {
            // Every value but the last is followed by a comma and a blank.
            AppendFormat(line, j < supports ? "%6.4f, " : "%6.4f", Fin(d.m_adDfShearAtBearing[j]));
            // Seven values fill a line: ten supports give seven values on the first line and three
            // on a continuation line.
            if (++onLine == 7) {
                ctx.Add(line);
                line.assign(1, ' ');  // a continuation line starts with one blank
                onLine = 0;
            }
        }
        // The pending line is added only if it holds values, so a support count that is a multiple
        // of seven leaves no line with a lone blank.
        if (onLine > 0) ctx.Add(line);
        // The fatigue left/right line differs between the forms only by a comma.
        ctx.Add(Format(
            ctx.metric ? "         F,Left=%6.4f  F,Right=%6.4f (LRFD Table C4.6.2.2.1-1)"
                       : "         F,Left=%6.4f, F,Right=%6.4f (LRFD Table C4.6.2.2.1-1)",
            Fin(d.m_adDfFatigueLeftRight[kDfLeft]), Fin(d.m_adDfFatigueLeftRight[kDfRight])));
    }
    ctx.Add(" ");
}

// The load modifiers follow the shared factor lines only under LRFD.
void WriteFactors(ReportContext& ctx) {
    const CKordelDoc& d = ctx.doc;
    WriteLoadAndResistanceFactors(ctx);
    if (d.DesignCode().IsLrfd()) {
        ctx.Add(Format("Load Modifiers: Ductility=%5.2f, Redundancy=%5.2f, Importance=%5.2f",
                       Fin(d.m_dLoadModDuctility), Fin(d.m_dLoadModRedundancy),
                       Fin(d.m_dLoadModImportance)));
    }
}

}  // namespace

// Writes the block's sections in a fixed order: the span data of a chain girder or of a simple
// span, then section properties, materials, loads, distribution factors and factors.
void WriteInputDataBlock(ReportContext& ctx) {
    // The metric form writes the blank line that opens the block whether or not the block is on.
    if (ctx.metric) ctx.Add(" ");
    if (!ctx.switches.inputData) return;
    // The US form writes its opening blank only when the block is on.
    if (!ctx.metric) ctx.Add(" ");
    // A continuous girder prints only its span data here; a simple span prints its framing and
    // deck as well.
    if (ctx.doc.m_bContinuous) {
        WriteChainSpanData(ctx);
    } else {
        WriteSimpleSpanData(ctx);
    }
    WriteSectionProperties(ctx);
    WriteMaterials(ctx);
    WriteLoads(ctx);
    WriteDistributionFactors(ctx);
    WriteFactors(ctx);
}

}  // namespace kordel
