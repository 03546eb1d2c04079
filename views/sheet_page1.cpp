/*
 * Draws the first page of the design sheet: a column of the input data down the left side, then
 * boxes holding the framing plan, the bridge cross section and the girder cross section, and
 * tables of the flanges and webs and of the mid-span section properties. DrawSheetPage1 calls the
 * six drawings in turn. Each drawing takes the same device context, the SheetDrawing with the
 * design, the line height and the unit factors and labels, and K, from which every y is measured
 * downward as K minus an offset. Each sets the text alignment and background mode it needs, so
 * none depends on what the one before left selected. Drawing sizes are in inches and feet, scaled
 * by a factor s chosen so the drawing fits its box.
 */
#include "views/sheet_page1.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document/derived_labels.h"
#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "drawing/drawing_style.h"
#include "platform/text_format.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The station whose section properties the sheet shows: mid-span.
constexpr int kMidSpanStation = 50;
/// Support width of the framing plan, in.
constexpr double kSupportWidth = 48.0;
/// Barrier width and height of the bridge section, in, and its gap above the deck.
constexpr double kBarrierWidth = 12.0;
constexpr double kBarrierHeight = 36.0;
constexpr double kBarrierGap = 0.5;

/// The current span's entry of a per-span array; 0 for a span out of range.
double CurrentSpanValue(const CKordelDoc& doc, const double (&values)[kMaxSpanSlots]) {
    // The span number is used directly as the array index, so span 2 reads values[2].
    const int span = doc.m_nCurrentSpan;
    return span >= 0 && span < kMaxSpanSlots ? values[span] : 0.0;
}

/// Writes the column's lines: a label at its x, and a value at kColumnValueX on the same line.
class ColumnWriter {
  public:
    // The writer starts at y = K and drops by sheet.h after every line, so lines follow in the
    // order they are written. The caller sets top-left alignment first.
    ColumnWriter(DC& dc, const SheetDrawing& sheet, int y) : m_dc(dc), m_sheet(sheet), m_y(y) {}

    void Line(int x, const std::string& label) {
        m_dc.TextOut({x, m_y}, label);
        m_y -= m_sheet.h;
    }
    void Line(int x, const std::string& label, const std::string& value) {
        m_dc.TextOut({x, m_y}, label);
        // Every value goes at the one x, kColumnValueX, whatever the label's indent, so the values
        // of items and sub-items line up.
        m_dc.TextOut({kColumnValueX, m_y}, value);
        m_y -= m_sheet.h;
    }
    /// A value with format "%...f": the member times the slot's factor, then a blank and the
    /// slot's unit label.
    void Value(int x, const std::string& label, const char* format, double member, int slot) {
        // The value is scaled by the slot's factor before formatting, so the number and the unit
        // label appended after it come from the same slot.
        Line(x, label,
             FormatValue(format, member * m_sheet.Factor(slot)) + ' ' + m_sheet.Label(slot));
    }
    /// The same with the format of a metric design's value where it shows other digits (a
    /// density in kg/m3 to a tenth, as its field shows it).
    void Value(int x, const std::string& label, const char* usFormat, const char* metricFormat,
               double member, int slot) {
        // Only kUnitsMetric takes the metric format; any other unit setting takes the US one.
        Value(x, label, m_sheet.doc.m_nUnits == kUnitsMetric ? metricFormat : usFormat, member,
              slot);
    }
    /// The space after a group's last line: half a line more.
    void EndGroup() { m_y -= m_sheet.h / 2; }

  private:
    DC& m_dc;
    // Held by reference, so the writer must not outlive the sheet or the device context.
    const SheetDrawing& m_sheet;
    int m_y;
};

/// The vehicle line of the live loads: both vehicles on one line, or the one included.
void VehicleLine(ColumnWriter& column, const CKordelDoc& doc) {
    const bool first = doc.m_recVehicle1.m_bIncluded != 0;
    const bool second = doc.m_recVehicle2.m_bIncluded != 0;
    // With both vehicles included, the names share one line at the sub-item indent, with nothing
    // in the value column. With one included, its name goes in the value column. With neither, no
    // line is written and the column is one line shorter.
    if (first && second) {
        column.Line(kColumnSubItemX,
                    Format("Veh1: %s, Veh2: %s", doc.m_recVehicle1.m_strName.c_str(),
                           doc.m_recVehicle2.m_strName.c_str()));
    } else if (first || second) {
        const std::string& name = first ? doc.m_recVehicle1.m_strName : doc.m_recVehicle2.m_strName;
        column.Line(kColumnSubItemX, "Vehicle", name);
    }
}

/// A polygon of the outline points mapped by `map`, filled with `brush` and no outline (a
/// region), in the alternate fill.
template <typename Map>
void FillOutline(DC& dc, const double (*points)[kPointValueCount], int count, const Brush& brush,
                 Map map) {
    std::vector<Point> polygon;
    // The count is clamped to 0..kMaxOutlinePoints, so a negative or oversized count reads no
    // point past the array.
    for (int i = 0; i < std::clamp(count, 0, kMaxOutlinePoints); ++i)
        polygon.push_back(map(points[i]));
    // With fewer than two points nothing is drawn, and the pen and brush are left as they were.
    if (polygon.size() < 2) return;
    // The null pen fills the region with no border. The previous pen and brush are put back
    // afterwards, so the caller's selection holds after the call.
    const Pen pen = dc.SelectPen(Pen{PenStyle::Null, 0, kBlack});
    const Brush previous = dc.SelectBrush(brush);
    dc.Polygon(polygon);
    dc.SelectBrush(previous);
    dc.SelectPen(pen);
}

}  // namespace

void DrawSheetPage1(DC& dc, const SheetDrawing& sheet, int K) {
    // The input column comes first; the boxes and tables to its right do not overlap it.
    DrawInputColumn(dc, sheet, K);
    DrawFramingPlan(dc, sheet, K);
    DrawBridgeSection(dc, sheet, K);
    DrawGirderSection(dc, sheet, K);
    DrawFlangesAndWebs(dc, sheet, K);
    DrawSectionProperties(dc, sheet, K);
}

// ---- The input data column ----------------------------------------------------------------------

void DrawInputColumn(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    ColumnWriter c(dc, sheet, K);
    // The x of headings, items and sub-items, from the least to the most indented.
    constexpr int H = kColumnHeadingX;
    constexpr int I = kColumnItemX;
    constexpr int S = kColumnSubItemX;

    // "%-8s" left-aligns the edition name and pads it to at least eight characters.
    c.Line(H, Format("Specification: %-8s", doc.CodeEditionName().c_str()));
    c.EndGroup();

    c.Line(H, "Bridge Geometry:");
    c.Line(I, doc.m_strSuperstructureType);
    c.Value(I, "Bridge Width", "%7.3f", doc.m_dBridgeWidth, kUnitFeet);
    c.Value(I, "Curb-to-Curb", "%7.3f", doc.m_dCurbToCurb, kUnitFeet);
    c.Value(I, "Beam Spacing", "%6.3f", doc.m_dBeamSpacing, kUnitFeet);
    // Counts are shown as stored, with no unit factor.
    c.Line(I, "No. Beams", Format("%3d", doc.m_nBeams));
    c.Line(I, "No. Lanes", Format("%3d", doc.m_nLanes));
    // The skew angle is in degrees in either unit system; the Standard Specifications take none.
    c.Line(I, "Skew Angle",
           doc.DesignCode().IsLrfd() ? Format("%6.3f deg", doc.m_dSkewAngle) : "  n/a");
    c.Value(I, "Overhang", "%7.3f", doc.m_dOverhang, kUnitFeet);
    c.Value(I, "de", "%7.3f", doc.m_dDe, kUnitFeet);
    c.EndGroup();

    c.Line(H, "Span Data:");
    c.Line(I, "Span/Girder", Format("%2d / %2d", doc.m_nCurrentSpan, doc.m_nCurrentGirder));
    // The pier-to-pier and girder-offset lines appear only on a continuous design, so every line
    // below moves up by one on a simple span.
    if (doc.m_bContinuous)
        c.Value(I, "CL Pier to Pier", "%7.3f", CurrentSpanValue(doc, doc.m_adSpanLength),
                kUnitFeet);
    c.Value(I, "Girder Length", "%7.3f", doc.m_dGirderLength, kUnitFeet);
    if (doc.m_bContinuous)
        c.Value(I, "Girder Offset", "%7.3f", CurrentSpanValue(doc, doc.m_adGirderOffsetLeft),
                kUnitFeet);
    c.Value(I, "Brng Pad Length", "%6.2f", doc.m_dBearingPadLength, kUnitInches);
    c.Line(I, "Pad Offsets(L/R)");
    c.Value(S, "left end", "%6.3f", CurrentSpanValue(doc, doc.m_adPadOffsetLeft), kUnitFeet);
    c.Value(S, "right end", "%6.3f", CurrentSpanValue(doc, doc.m_adPadOffsetRight), kUnitFeet);
    c.Value(I, "CL Brng to Brng", "%7.3f", doc.m_dDesignSpan, kUnitFeet);
    c.EndGroup();

    c.Line(H, "Cast-In-Place Deck:");
    c.Value(I, "Slab Width", "%6.2f", doc.m_dDeckWidth, kUnitInches);
    c.Value(I, "Slab Thickness", "%6.2f", doc.m_dDeckThickness, kUnitInches);
    c.Value(I, "Haunch Width", "%6.2f", doc.m_dHaunchWidth, kUnitInches);
    c.Value(I, "Haunch Thickness", "%6.2f", doc.m_dHaunchThickness, kUnitInches);
    c.Value(I, "Overlay Thickness", "%6.2f", doc.m_dOverlayThickness, kUnitInches);
    c.Value(I, "Wearing Thickness", "%6.2f", doc.m_dWearingSurfaceThickness, kUnitInches);
    c.EndGroup();

    c.Line(H, "Material Properties:");
    c.Line(I, "Beam Concrete");
    c.Value(S, "f'c", "%6.3f", doc.m_dBeamFc, kUnitKsi);
    c.Value(S, "f'ci", "%6.3f", doc.m_dBeamFci, kUnitKsi);
    // A US density shows three decimals and a metric one shows one decimal.
    c.Value(S, "density", "%6.3f", "%6.1f", doc.m_dBeamDensity, kUnitDensity);
    c.Line(I, "Deck Concrete");
    c.Value(S, "f'c", "%6.3f", doc.m_dDeckFc, kUnitKsi);
    c.Value(S, "density", "%6.3f", "%6.1f", doc.m_dDeckDensity, kUnitDensity);
    c.Line(I, "Pretensioning Steel");
    c.Value(S, "Diameter", "%6.2f", doc.m_dStrandDiameter, kUnitInches);
    c.Value(S, "Area", "%6.3f", doc.m_dStrandUnitArea, kUnitSquareInches);
    c.Value(S, "fpu", "%6.0f", doc.m_dStrandFpu, kUnitKsi);
    c.Line(S, "Grade", doc.m_strStrandKind);
    c.Line(S, "Strand pull fraction", Format("%5.3f", doc.m_dPullFraction));
    // The top strand line appears only when the top pull fraction differs from the strand pull
    // fraction at all, compared exactly.
    if (doc.m_dTopPullFraction != doc.m_dPullFraction)
        c.Line(S, "Top strand pull", Format("%5.3f", doc.m_dTopPullFraction));
    c.EndGroup();

    c.Line(H, "Loads:");
    c.Line(I, "Dead (Non-Composite)");
    c.Value(S, "Beam wt.", "%6.3f", doc.m_dBeamWeight, kUnitLineLoad);
    c.Value(S, "Deck wt.", "%6.3f", doc.m_dDeckWeight, kUnitLineLoad);
    c.Value(S, "Overlay wt.", "%6.3f", doc.m_dOverlayWeight, kUnitLineLoad);
    // No standard diaphragm and no user location: no diaphragm, whatever weight is stored.
    c.Value(S, "Diaphragm wt.", "%6.3f", HasDiaphragms(doc) ? doc.m_dDiaphragmWeight : 0.0,
            kUnitKips);
    const DiaphragmLabels places = StandardDiaphragmLabels(doc);
    c.Line(S, "Std. diaph. locations",
           Format(" %s%s%s", places.quarter, places.third, places.half));
    // The user diaphragm's location is listed only when its flag is set.
    if (doc.m_bDiaphragmAtUserLocation)
        c.Value(S, "User diaph. location", "%6.3f", doc.m_dDiaphragmUserLocation, kUnitFeet);
    c.Value(S, "Other uniform:", "%6.3f", doc.m_dOtherNonCompositeLoad, kUnitLineLoad);
    c.Line(I, "Dead (Composite)");
    c.Value(S, "Barriers", "%6.3f", doc.m_dBarrierLoad, kUnitLineLoad);
    c.Value(S, "FWS", "%6.3f", doc.m_dWearingSurfaceLoad, kUnitLineLoad);
    c.Value(S, "Other", "%6.3f", doc.m_dOtherCompositeLoad, kUnitLineLoad);
    c.Line(I, "Live Load");
    VehicleLine(c, doc);
    c.Value(S, "Pedestrian Load", "%6.3f", doc.m_dPedestrianLoad, kUnitLineLoad);
}

// ---- Framing plan -------------------------------------------------------------------------------

void DrawFramingPlan(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SetBkMode(BkMode::Transparent);
    // The box spans x 250 to 725 and K-10 to K-150, and its title is centred at x 487.
    DrawBox(dc, {250, K - 10, 725, K - 150}, "Framing Plan", {487, K - 130});
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kWhiteBrush);

    // Clamping keeps the 1-based loops over the sheet's span arrays within 1..kMaxSpans. A count
    // of 0 or less draws the first support alone.
    const int spans = std::clamp(doc.m_nSpans, 0, kMaxSpans);
    const int n = doc.m_nBeams;
    const double S = doc.m_dBeamSpacing;      // ft
    const double bf = doc.m_dTopFlangeWidth;  // in
    const double W = sheet.planWidth;         // in
    double T = 0.0;                           // ft
    // T is the total length in feet, from spanLength[1] to spanLength[spans].
    for (int i = 1; i <= spans; ++i) T += sheet.spanLength[i];
    // Along the plan, in from the first support's centre: the supports, and each span's girders,
    // which may reach past a support (a girder placed past its bearing).
    Extent along;
    along.Take(-kSupportWidth / 2.0);
    // The extent starts by covering both outer support edges, in inches from the first support's
    // centre.
    along.Take(12.0 * T + kSupportWidth / 2.0);
    double start = 0.0;  // ft, the span's first support
    for (int i = 1; i <= spans; ++i) {
        // A girder offset is measured from its span's first support. A negative offset, or a
        // girder running past the far support, widens the extent.
        along.Take(12.0 * (start + sheet.girderOffset[i]));
        along.Take(12.0 * (start + sheet.girderOffset[i] + sheet.girderLength[i]));
        start += sheet.spanLength[i];
    }
    const double length = along.Size();  // in
    // The scale fits the extent into 465 units across and the plan width into 115 units down; the
    // smaller wins. For example, a length of 1200 in and a width of 480 in give 0.3875 and 0.2396,
    // so s = 0.2396.
    const double s = std::min(465.0 / length, 115.0 / W);
    // The first support's left edge, with the plan's length in the middle of the box.
    const int x0 =
        ToLogical((465.0 - length * s) / 2.0 + 255.0 + (-kSupportWidth / 2.0 - along.low) * s);
    const int y0 = K - 125;

    // The supports, one more than the spans.
    int X = x0;
    auto support = [&] {
        // Each support is kSupportWidth·s wide and W·s tall, drawn from y0.
        dc.Rectangle({X, y0, ToLogical(kSupportWidth * s) + X, ToLogical(W * s) + y0});
    };
    support();
    for (int i = 1; i <= spans; ++i) {
        // Each span's width is rounded on its own, so rounding errors add up from span to span.
        X += ToLogical(s * sheet.spanLength[i] * 12.0);
        support();
    }

    // The girders of each span from the top row down, beginning at the first support's centre.
    const double topRow =
        n >= 2 ? (K - 125) + s * (12.0 * n * S - 6.0 * S - bf / 2.0) : (K - 125) + s * W / 6.0;
    auto girder = [&](int x, double y, int span) {
        const double g = sheet.girderOffset[span];
        const double len = sheet.girderLength[span];
        // The girder runs from its offset to its offset plus its length, in scaled inches, and is
        // bf·s tall from y.
        dc.Rectangle({ToLogical(s * g * 12.0) + x, ToLogical(y),
                      ToLogical(s * 12.0 * (len + g)) + x, ToLogical(s * bf) + ToLogical(y)});
    };
    // Girders are placed from the first support's centre line, half a support width in from x0.
    X = ToLogical(x0 + 0.5 * kSupportWidth * s);
    for (int i = 1; i <= spans; ++i) {
        double y = topRow;
        for (int beam = 1; beam <= n; ++beam) {
            girder(X, y, i);
            y -= s * S * 12.0;
        }
        X += ToLogical(sheet.spanLength[i] * 12.0 * s);
    }

    // The current girder, shaded.
    const int current = doc.m_nCurrentSpan;
    // Shading is drawn only for a current span within 1..spans. A current girder of 1 or less
    // stays at the top row.
    if (current >= 1 && current <= spans) {
        X = ToLogical(x0 + 0.5 * kSupportWidth * s);
        for (int i = 1; i < current; ++i) X += ToLogical(s * 12.0 * sheet.spanLength[i]);
        double y = topRow;
        for (int beam = 1; beam < doc.m_nCurrentGirder; ++beam) y -= s * 12.0 * S;
        // The current girder is drawn again in grey over its white rectangle.
        dc.SelectBrush(drawing::kGreyBrush);
        girder(X, y, current);
    }
    // The white brush is left selected for the drawings that follow.
    dc.SelectBrush(drawing::kWhiteBrush);
}

// ---- Bridge cross section
// ------------------------------------------------------------------------

void DrawBridgeSection(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SetBkMode(BkMode::Transparent);
    // The box spans x 250 to 725 and K-155 to K-295.
    DrawBox(dc, {250, K - 155, 725, K - 295}, "Bridge Cross Section", {487, K - 275});

    const int n = doc.m_nBeams;
    const double S = doc.m_dBeamSpacing;       // ft
    const double o = doc.m_dOverhang;          // ft
    const double B = doc.m_dBridgeWidth;       // ft
    const double h = doc.m_dSectionHeight;     // in
    const double td = doc.m_dDeckThickness;    // in
    const double th = doc.m_dHaunchThickness;  // in
    const double bh = doc.m_dHaunchWidth;      // in
    const double bf = doc.m_dTopFlangeWidth;   // in
    // W is the wider of the bridge width and the girder row plus one flange. For example, B = 40
    // ft gives 480 in, and n = 5, S = 8, bf = 48 give 432 in, so W = 480.
    const double W = std::max(12.0 * B, 12.0 * (n - 1) * S + bf);
    // The width fits in 465 units and the height, girder, haunch, deck and barrier, in 110 units.
    // For example, h = 54, td = 8 and th = 2 give 110/100 = 1.1 against 465/480 = 0.969, so s =
    // 0.969.
    const double s = std::min(465.0 / W, 110.0 / (h + td + th + kBarrierHeight));
    // xL is the left edge that centres the width W at x 488.
    const double xL = 488.0 - (W / 2.0) * s;
    const int base = K - 270;

    // Haunches are drawn for any thickness of zero or more. Each is bh wide, centred on a girder,
    // and sits on the girder top at h·s above the base.
    if (th >= 0.0) {
        dc.SelectPen(drawing::kBlackPen);
        dc.SelectBrush(drawing::kGreyBrush);
        // The first girder's centre is one overhang in from the left edge, and each next girder is
        // one spacing further right.
        double xc = xL + s * o * 12.0;
        const int Y = ToLogical(base + s * h);
        for (int beam = 1; beam <= n; ++beam) {
            const int X = ToLogical(xc);
            dc.Rectangle({X - ToLogical(s * bh / 2.0), Y, ToLogical(s * bh / 2.0) + X,
                          ToLogical(s * th) + Y});
            xc += s * S * 12.0;
        }
    }

    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    {
        const int X = ToLogical(xL);
        const int Y = ToLogical(base + (h + th) * s);
        // The deck spans the bridge width B, not W, and sits on top of the haunches.
        dc.Rectangle({X, Y, ToLogical(s * B * 12.0) + X, ToLogical(s * td) + Y});
    }

    // The barriers stand half an inch above the deck at both edges.
    {
        const int Y = ToLogical(base + (h + th + td + kBarrierGap) * s);
        const int top = ToLogical(Y + kBarrierHeight * s + 0.5);
        const int left = ToLogical(xL);
        dc.Rectangle({left, Y, ToLogical(left + kBarrierWidth * s + 0.5), top});
        // The right barrier's rectangle runs leftward, kBarrierWidth·s wide, from x = xL +
        // kBarrierWidth·s·B.
        const int right = ToLogical(xL + kBarrierWidth * s * B + 0.5);
        dc.Rectangle({right, Y, ToLogical(right - kBarrierWidth * s + 0.5), top});
    }

    // The current girder's shading, with its polygonal void left white.
    {
        // The outline points are relative to the girder's reference point. The current girder's
        // point is one overhang plus (girder - 1) spacings from the left edge.
        const int X = ToLogical(xL + 12.0 * s * ((doc.m_nCurrentGirder - 1) * S + o));
        const int Y = base;
        FillOutline(dc, doc.m_adOutline, doc.m_nOutlinePointCount, drawing::kGreyBrush,
                    [&](const double(&p)[kPointValueCount]) {
                        return Point{ToLogical(X + s * p[kPointX]), ToLogical(Y + s * p[kPointY])};
                    });
        // The void is filled white only when the design has void points.
        if (doc.m_nVoidPointCount > 0) {
            FillOutline(
                dc, doc.m_adVoidOutline, doc.m_nVoidPointCount, drawing::kWhiteBrush,
                [&](const double(&p)[kPointValueCount]) {
                    return Point{ToLogical(s * p[kPointX]) + X, ToLogical(s * p[kPointY]) + Y};
                });
        }
    }

    // Every girder: the others filled white, then each outline with its voids.
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    double xc = xL + 12.0 * s * o;
    for (int beam = 1; beam <= n; ++beam) {
        const int X = ToLogical(xc);
        const int Y = base;
        // The current girder is skipped here so its grey fill stays. Every girder, the current one
        // included, then gets its outline drawn.
        if (beam != doc.m_nCurrentGirder) {
            FillOutline(
                dc, doc.m_adOutline, doc.m_nOutlinePointCount, drawing::kWhiteBrush,
                [&](const double(&p)[kPointValueCount]) {
                    return Point{ToLogical(s * p[kPointX]) + X, ToLogical(s * p[kPointY]) + Y};
                });
        }
        DrawSectionOutline(dc, doc, X, Y, s);
        xc += 12.0 * s * S;
    }
}

// ---- Girder cross section
// ------------------------------------------------------------------------

void DrawGirderSection(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SetBkMode(BkMode::Transparent);
    // The box spans x 250 to 725 and K-300 to K-610.
    DrawBox(dc, {250, K - 300, 725, K - 610}, "Girder Cross Section", {488, K - 590});

    const double h = doc.m_dSectionHeight;     // in
    const double td = doc.m_dDeckThickness;    // in
    const double th = doc.m_dHaunchThickness;  // in
    const double bh = doc.m_dHaunchWidth;      // in
    const double dw = doc.m_dDeckWidth;        // in
    // With two or more beams, the width is the wider of one beam spacing and the deck width. With
    // one beam, it is the wider of the deck width and the outline's width.
    const double W = doc.m_nBeams >= 2 ? std::max(12.0 * doc.m_dBeamSpacing, dw)
                                       : std::max(dw, OutlineWidth(doc));
    // The drawing fits 400 units across and 265 units down, for the girder, haunch and deck.
    const double s = std::min(400.0 / W, 265.0 / (h + td + th));
    constexpr int X = 488;
    const int Y0 = K - 580;

    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kGreyBrush);
    // The deck's bottom is at the haunch top, (h + th)·s above Y0. Yd holds that value less 580,
    // and K is added back when drawing.
    const int Yd = ToLogical((h + th) * s) - 580;
    dc.Rectangle({X - ToLogical(s * dw / 2.0), Yd + K, ToLogical(s * dw / 2.0) + X,
                  Yd + K + ToLogical(s * td)});
    dc.SelectBrush(drawing::kWhiteBrush);

    // The haunch is shaded grey from the girder top to the deck. The brush goes back to white
    // afterwards so the girder fills white.
    if (th >= 0.0) {
        dc.SelectBrush(drawing::kGreyBrush);
        dc.Rectangle({ToLogical(-s * bh / 2.0) + X, ToLogical(s * h) + Y0,
                      ToLogical(s * bh / 2.0) + X, ToLogical((h + th) * s) + Y0});
        dc.SelectBrush(drawing::kWhiteBrush);
    }

    FillOutline(dc, doc.m_adOutline, doc.m_nOutlinePointCount, drawing::kWhiteBrush,
                [&](const double(&p)[kPointValueCount]) {
                    return Point{ToLogical(s * p[kPointX]) + X, ToLogical(s * p[kPointY]) + Y0};
                });
    DrawSectionOutline(dc, doc, X, Y0, s);

    dc.SetTextAlign(kAlignLeft | kAlignTop);
    // The section name is written below the box.
    dc.TextOut({250, K - 630}, Format("Section name: %s", doc.m_strSectionName.c_str()));
}

// ---- Flanges and webs ---------------------------------------------------------------------------

void DrawFlangesAndWebs(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SetBkMode(BkMode::Transparent);
    DrawTableFrame(dc, {250, K - 655, 490, K - 715});
    // Widths and thicknesses all share the inch slot's factor and its unit label.
    const double f = sheet.Factor(kUnitInches);
    const char* unit = sheet.Label(kUnitInches).c_str();

    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.TextOut({255, K - 658}, "Flanges:");
    dc.TextOut({260, K - 678}, "top");
    dc.TextOut({260, K - 697}, "bottom");

    // Right alignment ends the numbers at x 405 and 485, under their headings.
    dc.SetTextAlign(kAlignRight | kAlignTop);
    dc.TextOut({405, K - 658}, Format("Width,%s", unit));
    dc.TextOut({485, K - 658}, Format("Thick,%s", unit));
    dc.TextOut({405, K - 678}, Format("%7.2f", doc.m_dTopFlangeWidth * f));
    dc.TextOut({485, K - 678}, Format("%7.2f", doc.m_dTopFlangeThickness * f));
    dc.TextOut({405, K - 697}, Format("%7.2f", doc.m_dBottomFlangeWidth * f));
    dc.TextOut({485, K - 697}, Format("%7.2f", doc.m_dBottomFlangeThickness * f));

    dc.SetTextAlign(kAlignLeft | kAlignTop);
    // The web count is shown as stored, with no unit factor.
    dc.TextOut({510, K - 658}, Format("No. webs %2d", doc.m_nWebCount));
    dc.TextOut({510, K - 678}, Format("Web width,%s %7.2f", unit, doc.m_dWebWidth * f));
    dc.TextOut({510, K - 698}, Format("bwo,%s %7.2f", unit, doc.m_dBwo * f));
}

// ---- Section properties ------------------------------------------------------------------------

void DrawSectionProperties(DC& dc, const SheetDrawing& sheet, int K) {
    const CKordelDoc& doc = sheet.doc;
    dc.SetBkMode(BkMode::Transparent);
    DrawTableFrame(dc, {250, K - 726, 725, K - 900});
    // The two horizontal rules divide the group headings, the column headings and the values. The
    // rules at 325 and 565 run up through the group row, so "Gross Properties" spans 325 to 565
    // and "Transformed" spans 565 to 725.
    DrawRule(dc, {325, K - 756}, {725, K - 756});
    DrawRule(dc, {325, K - 741}, {725, K - 741});
    DrawRule(dc, {325, K - 726}, {325, K - 900});
    DrawRule(dc, {405, K - 741}, {405, K - 900});
    DrawRule(dc, {485, K - 741}, {485, K - 900});
    DrawRule(dc, {565, K - 726}, {565, K - 900});
    DrawRule(dc, {645, K - 741}, {645, K - 900});

    // The row labels.
    struct Row {
        std::string label;  ///< followed by the slot's unit label
        int slot;
        int y;
    };
    // Each row's label takes its slot's unit label. The rows step 20 down from 760 to 880.
    static const Row kRows[] = {
        {"Height,", kUnitInchesAsMetres, 760},
        {"Area,", kUnitAreaAsMetres, 780},
        {"cg,", kUnitInchesAsMetres, 800},
        {"MI,", kUnitInertia, 820},
        {"Sb,", kUnitModulus, 840},
        {"St,", kUnitModulus, 860},
        {"Sdck,", kUnitModulus, 880},
    };
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    for (const Row& row : kRows) dc.TextOut({255, K - row.y}, row.label + sheet.Label(row.slot));

    // The headings, in the middle font.
    const Font large = dc.SelectFont(drawing::kMiddleFont);
    dc.TextOut({355, K - 742}, "Beam");
    dc.SetTextAlign(kAlignCenter | kAlignTop);
    // The group headings are centred: 445 between 325 and 565, and 645 between 565 and 725.
    dc.TextOut({445, K - 727}, "Gross Properties");
    dc.TextOut({645, K - 727}, "Transformed");
    dc.SetTextAlign(kAlignRight | kAlignTop);
    dc.TextOut({480, K - 742}, "Beam+Deck");
    dc.TextOut({560, K - 742}, "Bm+Dk+Ov");
    dc.TextOut({640, K - 742}, "Beam@fin");
    dc.TextOut({720, K - 742}, "Bm+Dk+Ov");
    dc.SelectFont(large);

    // The values at mid-span, right-aligned at each column's right edge.
    const double h = doc.m_dSectionHeight;
    // For example, h = 54, a deck of 8, a haunch of 2, a wearing surface of 0.5 and an overlay of
    // 2 give 64, a composite height of 63.5 and 65.5 with the overlay.
    const double deckHeight = h + doc.m_dDeckThickness + doc.m_dHaunchThickness;
    const double composite = deckHeight - doc.m_dWearingSurfaceThickness;
    const double withOverlay =
        deckHeight + doc.m_dOverlayThickness - doc.m_dWearingSurfaceThickness;
    struct Column {
        int x;
        int sectionCase;
        double height;  ///< in
    };
    // There are five columns, each right-aligned 5 units left of its right rule, and each reads
    // its own section case.
    const Column columns[] = {
        {400, kSectionCaseGirder, doc.m_dDrawingSectionHeight},
        {480, kSectionCaseDeck, composite},
        {560, kSectionCaseOverlay, withOverlay},
        {640, kSectionCaseFinal, doc.m_dDrawingSectionHeight},
        {720, kSectionCaseTransformedOverlay, withOverlay},
    };
    // Metric values show three decimals; US values show one.
    const char* format = sheet.Metric() ? "%9.3f" : "%9.1f";
    // Every value is read at station kMidSpanStation.
    const int m = kMidSpanStation;
    for (size_t i = 0; i < std::size(columns); ++i) {
        const Column& col = columns[i];
        const int c = col.sectionCase;
        const bool last = i + 1 == std::size(columns);
        auto value = [&](int y, const char* fmt, double v, int slot) {
            dc.TextOut({col.x, K - y}, FormatValue(fmt, v * sheet.Factor(slot)));
        };
        value(760, format, col.height, kUnitInchesAsMetres);
        // The last column's area uses "%8.2f" in place of the common format.
        value(780, last ? "%8.2f" : format, doc.m_adAreaAtStation[m][c], kUnitAreaAsMetres);
        value(800, format, doc.m_adCentroidAtStation[m][c], kUnitInchesAsMetres);
        value(820, format, doc.m_adInertiaAtStation[m][c], kUnitInertia);
        value(840, format,
              doc.m_adSectionModulusAtStation[m][SectionModulusSlot(c, kFibreGirderBottom)],
              kUnitModulus);
        value(860, format,
              doc.m_adSectionModulusAtStation[m][SectionModulusSlot(c, kFibreGirderTop)],
              kUnitModulus);
        // The deck-top modulus: only the sections with a deck have one.
        if (c == kSectionCaseDeck || c == kSectionCaseOverlay ||
            c == kSectionCaseTransformedOverlay) {
            value(880, format,
                  doc.m_adSectionModulusAtStation[m][SectionModulusSlot(c, kFibreDeckTop)],
                  kUnitModulus);
        }
    }
    // Left-top alignment is restored after the right-aligned values.
    dc.SetTextAlign(kAlignLeft | kAlignTop);
}

}  // namespace kordel
