#include "views/sheet_page4.h"

#include <algorithm>
#include <string>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "drawing/drawing_style.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

int TendonCount(const CKordelDoc& doc) {
    return TendonsInUse(doc);
}

/// The ducts of every tendon at its profile point `point` (the start or the vertex).
void TakeDucts(DrawingExtent& extent, const CKordelDoc& doc, int point) {
    for (int i = 0; i < TendonCount(doc); ++i) {
        const PostTensioningTendon& t = doc.m_aTendons[i];
        extent.TakeCircle(t.m_adProfile[point][kProfileLocation], t.m_adProfile[point][kProfileCg],
                          static_cast<double>(t.m_fDuctDiameter) / 2.0);
    }
}

/// Each tendon's duct, in the cyan brush, at its profile point `point` (the start or the
/// vertex), with its diameter.
void DrawDucts(DC& dc, const CKordelDoc& doc, int point, int X, int Y, double s) {
    dc.SelectBrush(drawing::kDuctBrush);
    for (int i = 0; i < TendonCount(doc); ++i) {
        const PostTensioningTendon& t = doc.m_aTendons[i];
        const double d = static_cast<double>(t.m_fDuctDiameter);
        const double x = t.m_adProfile[point][kProfileLocation];
        const double cg = t.m_adProfile[point][kProfileCg];
        dc.Ellipse({ToLogical((x - d / 2.0) * s) + X, ToLogical((cg - d / 2.0) * s) + Y,
                    ToLogical((d / 2.0 + x) * s) + X, ToLogical((d / 2.0 + cg) * s) + Y});
    }
    dc.SelectBrush(drawing::kWhiteBrush);
}

}  // namespace

void DrawSheetPage4(DC& dc, const SheetDrawing& sheet, int K) {
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.SelectFont(drawing::kLargeFont);
    dc.SelectPen(drawing::kBlackPen);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.SetBkMode(BkMode::Transparent);
    DrawTendonProfiles(dc, sheet, K);
    DrawTendonSections(dc, sheet, K);
    DrawTendonTables(dc, sheet, K);
}

// ---- Beam Elevation - Post-Tensioning ----------------------------------------------------------

void DrawTendonProfiles(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    DrawBox(dc, ElevationBox(kElevationTendons, K), "Beam Elevation - Post-Tensioning",
            {367, K - 3105});
    const ElevationPlace place = sheet.Elevation(kElevationTendons, K);
    const int Y = place.Y;
    const double s = place.s;
    DrawBeamElevation(dc, doc, place);
    DrawClosurePours(dc, doc, place);

    // Each tendon's parabola through its end and mid-span centroids, from the girder's left end
    // over the tendon's length, in a hundred chords.
    const Pen previous = dc.SelectPen(drawing::kCentroidPen);
    for (int i = 0; i < TendonCount(doc); ++i) {
        const PostTensioningTendon& t = doc.m_aTendons[i];
        const double cgEnd = t.m_adProfile[kProfileStart][kProfileCg];
        const double cgMid = t.m_adProfile[kProfileVertex][kProfileCg];
        const double e = cgEnd - cgMid;     // in
        const double Lt = TendonLength(t);  // ft
        if (!(Lt > 0.0)) continue;          // a tendon of no length has no profile
        auto at = [&](int k) {
            const double x = k / 100.0 * Lt;
            const double y = 4.0 * e / (Lt * Lt) * (x - Lt / 2.0) * (x - Lt / 2.0) + cgMid;
            return Point{ToLogical(x * s * 12.0) + place.X, ToLogical(y * s) + Y};
        };
        for (int k = 0; k < 100; ++k) DrawRule(dc, at(k), at(k + 1));
    }
    dc.SelectPen(previous);
    dc.SelectPen(drawing::kBlackPen);
}

// ---- P/T @ Beam End and P/T @ Mid-Length --------------------------------------------------------

// The tendons at the girder's end and at mid-length, where their parabolas have their vertex.
void DrawTendonSections(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    // Both views at one scale, which holds the outline and every duct at either place.
    DrawingExtent extent;
    extent.TakeOutline(doc.m_adOutline, doc.m_nOutlinePointCount);
    TakeDucts(extent, doc, kProfileStart);
    TakeDucts(extent, doc, kProfileVertex);
    const double s = SectionScale(extent, 175.0, 245.0);
    const int Y = K - 3385;
    DrawBox(dc, {10, K - 3130, 195, K - 3415}, "P/T @ Beam End", {102, K - 3395});
    DrawSectionOutline(dc, doc, 102, Y, s);
    DrawDucts(dc, doc, kProfileStart, 102, Y, s);
    DrawBox(dc, {200, K - 3130, 385, K - 3415}, "P/T @ Mid-Length", {292, K - 3395});
    DrawSectionOutline(dc, doc, 292, Y, s);
    DrawDucts(dc, doc, kProfileVertex, 292, Y, s);
}

// ---- Tendons, strand and segments --------------------------------------------------------------

std::string DuctHeading(const SheetDrawing& sheet) {
    return Format("Duct Dia(%s)", sheet.Label(kUnitInches).c_str());
}

std::string DuctDiameterText(const SheetDrawing& sheet, double diameter) {
    return Format(sheet.Metric() ? "%6.0f" : "%6.2f", diameter * sheet.Factor(kUnitInches));
}

void DrawTendonTables(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    const bool metric = sheet.Metric();
    const double fIn = sheet.Factor(kUnitInchesAsMetres);
    const char* in = sheet.Label(kUnitInchesAsMetres).c_str();
    const double fKips = sheet.Factor(kUnitKips);

    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.SelectFont(drawing::kLargeFont);
    DrawCentredText(dc, {562, K - 3129}, "Post-Tensioning Tendons");
    // A heading of two lines: the centroid's over its two places, each place under it by its
    // name (the girder's end and its mid-length, where the parabola has its vertex). The frame
    // holds every tendon a design may have, 0.9 of a line apart; the strand and the segments
    // follow under it.
    const int bottom = K - 3445;
    DrawTableFrame(dc, {400, K - 3146, 725, bottom});
    DrawRule(dc, {400, K - 3176}, {725, K - 3176});
    DrawRule(dc, {530, K - 3161}, {650, K - 3161});
    for (int x : {430, 470, 530, 650, 685}) DrawRule(dc, {x, K - 3147}, {x, bottom});
    DrawRule(dc, {590, K - 3162}, {590, bottom});
    dc.SelectFont(drawing::kMiddleFont);
    DrawCentredText(dc, {415, K - 3148}, "Tnd");
    DrawCentredText(dc, {450, K - 3148}, "Strands");
    DrawCentredText(dc, {500, K - 3148}, DuctHeading(sheet));
    DrawCentredText(dc, {590, K - 3148}, Format("CG(%s) @", in));
    DrawCentredText(dc, {560, K - 3163}, "Beam End");
    DrawCentredText(dc, {620, K - 3163}, "Mid-Length");
    DrawCentredText(dc, {667, K - 3148}, "Str E");
    DrawCentredText(dc, {705, K - 3148}, Format("Pj(%s)", sheet.Label(kUnitKips).c_str()));
    dc.SelectFont(drawing::kLargeFont);
    const int h = MeasureLineHeight(dc);
    const int firstRow = K - 3178;
    const int step = RowPitch(0.9, h, firstRow, bottom, TendonCount(doc));
    const char* centroid = metric ? "%5.3f" : "%5.2f";
    dc.SetTextAlign(kAlignRight | kAlignTop);
    int y = firstRow;
    for (int i = 0; i < TendonCount(doc); ++i) {
        const PostTensioningTendon& t = doc.m_aTendons[i];
        dc.TextOut({425, y}, Format("%2d", i + 1));
        dc.TextOut({465, y}, Format("%3d", t.m_nStrands));
        dc.TextOut({525, y}, DuctDiameterText(sheet, static_cast<double>(t.m_fDuctDiameter)));
        dc.TextOut({582, y}, FormatValue(centroid, t.m_adProfile[kProfileStart][kProfileCg] * fIn));
        dc.TextOut({642, y},
                   FormatValue(centroid, t.m_adProfile[kProfileVertex][kProfileCg] * fIn));
        dc.TextOut({675, y}, t.m_strStressingEnd);
        dc.TextOut({720, y},
                   Format("%6.0f", static_cast<double>(doc.m_afTendonJackingForce[i]) * fKips));
        y -= step;
    }

    // The post-tensioning strand.
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    const int strand = bottom - 2;
    dc.TextOut({400, strand}, "P/T Strand:");
    dc.TextOut({470, strand}, Format("Diameter=%5.3f %s,  Area=%5.3f %s",
                                     doc.m_dPTStrandDiameter * sheet.Factor(kUnitInches),
                                     sheet.Label(kUnitInches).c_str(),
                                     doc.m_dPTStrandUnitArea * sheet.Factor(kUnitSquareInches),
                                     sheet.Label(kUnitSquareInches).c_str()));
    dc.TextOut({470, strand - h},
               Format("fpu=%5.0f %s, Grade= %s", doc.m_dPTStrandFpu * sheet.Factor(kUnitKsi),
                      sheet.Label(kUnitKsi).c_str(), doc.m_strPTStrandKind.c_str()));

    // The segments, each closure pour on the row of the segment it follows.
    const char* ft = sheet.Label(kUnitFeet).c_str();
    const int top = strand - 49;  // the segment table's frame
    DrawCentredText(dc, {562, top + 17}, "Girder Segments");
    DrawTableFrame(dc, {400, top, 725, top - 100});
    DrawRule(dc, {400, top - 15}, {725, top - 15});
    DrawRule(dc, {470, top}, {470, top - 100});
    DrawRule(dc, {597, top}, {597, top - 100});
    dc.SelectFont(drawing::kMiddleFont);
    DrawCentredText(dc, {435, top - 2}, "Segment");
    DrawCentredText(dc, {533, top - 2}, Format("Segment Length (%s)", ft));
    DrawCentredText(dc, {661, top - 2}, Format("Closure Pour Length (%s)", ft));
    dc.SelectFont(drawing::kLargeFont);
    dc.SetTextAlign(kAlignRight | kAlignTop);
    const int segments = std::clamp(doc.m_nSegments, 0, kMaxSegmentSlots);
    const double fFt = sheet.Factor(kUnitFeet);
    const int segmentStep = TableRowPitch(0.9, h);
    y = top - 17;
    for (int i = 0; i < segments; ++i) {
        dc.TextOut({465, y}, Format("%2d", i + 1));
        dc.TextOut({592, y}, Format("%7.3f", doc.m_adSegments[i][kSegmentLength] * fFt));
        y -= segmentStep;
    }
    y = top - 17;
    for (int i = 0; i + 1 < segments; ++i) {
        dc.TextOut({720, y}, Format("%7.3f", doc.m_adSegments[i][kSegmentClosure] * fFt));
        y -= segmentStep;
    }
    dc.SetTextAlign(kAlignLeft | kAlignTop);
}

}  // namespace kordel
