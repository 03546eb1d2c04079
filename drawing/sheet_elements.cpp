/*
 * Fills the sheet's unit table from a fixed per-slot table, and builds a SheetDrawing that copies
 * the end outline and span data and places every drawn elevation together at page offset 0. The
 * drawing helpers map inch coordinates to the sheet as ToLogical(s * v) plus an origin, and select
 * pens and brushes from drawing/drawing_style.h. A drawing's scale comes from its Extent and
 * DrawingExtent fed to FitScale. The file also derives the closure pours, table row pitches,
 * debond table lengths, the page count and the debonding symbols from the document.
 */
#include "drawing/sheet_elements.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"
#include "document/plane_geometry.h"
#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// One slot of the unit table: the factor and label in US and in metric units.
struct UnitSlotDef {
    // The US factor is 1.0 in every slot because the document already holds US units, so a US
    // sheet prints its values unchanged.
    double usFactor;
    const char* usLabel;
    double metricFactor;
    const char* metricLabel;
};

// Unit table of the sheet, with the metric factors of document/unit_conversions.h.
//                       US factor, label    metric factor, label
const UnitSlotDef kUnitSlots[kUnitSlotCount] = {
    /* kUnitFeet           */ {1.0, "ft", kFtToM, "m"},
    /* kUnitInchesAsMetres */ {1.0, "in", kInToM, "m"},
    /* kUnitInches         */ {1.0, "in", kInToMm, "mm"},
    /* kUnitSquareInches   */ {1.0, "in2", kSqInToSqMm, "mm2"},
    /* kUnitAreaAsMetres   */ {1.0, "in2", kSqInToSqM, "m2"},
    /* kUnitModulus        */ {1.0, "in3", kCuInToCuM, "m3"},
    /* kUnitInertia        */ {1.0, "in4", kIn4ToM4, "m4"},
    /* kUnitKips           */ {1.0, "kip", kKipToKn, "kN"},
    /* kUnitKsi            */ {1.0, "ksi", kKsiToMpa, "MPa"},
    /* kUnitDensity        */ {1.0, "kcf", kKcfToKgPerM3, "kg/m3"},
    /* kUnitLineLoad       */ {1.0, "klf", kKlfToKnPerM, "kN/m"},
    /* kUnitAreaPerLength  */ {1.0, "in2/ft", kSqInPerFtToSqMmPerMm, "mm2/mm"},
};

/// A point of an outline in inches mapped to the sheet: ((int)(s x) + X, (int)(s y) + Y).
Point Mapped(const double (&p)[kPointValueCount], int X, int Y, double s) {
    // ToLogical truncates the scaled offset before the origin is added: with s = 2.5 and x = 1.3,
    // 3.25 becomes 3, then X is added.
    return {ToLogical(s * p[kPointX]) + X, ToLogical(s * p[kPointY]) + Y};
}

}  // namespace

void FillUnitTable(int units, double (&factors)[kUnitSlotCount],
                   std::string (&labels)[kUnitSlotCount]) {
    // Any units value other than kUnitsUS takes the metric column.
    const bool metric = units != kUnitsUS;
    for (int i = 0; i < kUnitSlotCount; ++i) {
        factors[i] = metric ? kUnitSlots[i].metricFactor : kUnitSlots[i].usFactor;
        labels[i] = metric ? kUnitSlots[i].metricLabel : kUnitSlots[i].usLabel;
    }
}

int MeasureLineHeight(const DC& dc) {
    // Measured in whatever font the caller has selected, so the caller selects the large font
    // first to get the sheet's line height.
    return dc.GetTextExtent(sheet::kLineHeightSample).cy;
}

double OutlineWidth(const SectionModel& section) {
    // A negative count or one past the array is clamped, so an empty outline has width 0.
    const int n = std::clamp(section.m_nOutlinePointCount, 0, kMaxOutlinePoints);
    if (n == 0) return 0.0;
    // Seeding both ends from the first point gives a width of 0 for a single point.
    double low = section.m_adOutline[0][kPointX];
    double high = low;
    for (int i = 1; i < n; ++i) {
        low = std::min(low, section.m_adOutline[i][kPointX]);
        high = std::max(high, section.m_adOutline[i][kPointX]);
    }
    return high - low;
}

SheetDrawing::SheetDrawing(const CKordelDoc& document, const double (&factors)[kUnitSlotCount],
                           const std::string (&labels)[kUnitSlotCount])
    : doc(document), unitFactor(factors), unitLabel(labels) {
    // The end outline: the widened end-block outline at the girder end, or the outline itself.
    if (doc.m_bIncludeEndBlocks) {
        // Position 0.0 along the girder is its end, where the widened end-block outline applies.
        doc.GetSectionOutlineAt(0.0, endOutline, endOutlineCount);
    } else {
        // Copies the whole array of kMaxOutlinePoints points, whatever the count; only the clamped
        // count is drawn.
        std::memcpy(endOutline, doc.m_adOutline, sizeof endOutline);
        endOutlineCount = std::clamp(doc.m_nOutlinePointCount, 0, kMaxOutlinePoints);
    }
    const int spans = std::clamp(doc.m_nSpans, 0, kMaxSpans);
    // Spans are numbered from 1, so slot 0 of each span array stays 0.
    for (int i = 1; i <= spans; ++i) {
        spanLength[i] = doc.m_adSpanLength[i];
        girderLength[i] = doc.m_adSpanGirderLength[i];
        girderOffset[i] = doc.m_adGirderOffsetLeft[i];
        padOffsetLeft[i] = doc.m_adPadOffsetLeft[i];
        padOffsetRight[i] = doc.m_adPadOffsetRight[i];
    }
    // Beam spacing is in ft, so 5 beams at 8 ft give 480 in.
    planWidth = doc.m_nBeams * doc.m_dBeamSpacing * 12.0;
    // With no beams or no spacing, the plan is sized from the section outline instead.
    if (planWidth == 0.0) planWidth = 1.5 * OutlineWidth(doc);

    // The elevations the sheet draws, placed together.
    std::vector<int> drawn;
    // `drawn` keeps each placed entry's elevation index, because PlaceElevations returns places in
    // the order of `toPlace`; an elevation that is not drawn keeps ElevationPlace's defaults.
    std::vector<ElevationToPlace> toPlace;
    for (int which = 0; which < kSheetElevationCount; ++which) {
        if (!DrawsElevation(doc, which)) continue;
        drawn.push_back(which);
        toPlace.push_back({ElevationBox(which, 0), ElevationExtent(doc, which)});
    }
    const std::vector<ElevationPlace> places = PlaceElevations(toPlace);
    for (size_t i = 0; i < drawn.size(); ++i) elevations[drawn[i]] = places[i];
}

ElevationPlace SheetDrawing::Elevation(int which, int K) const {
    // An out-of-range `which` reads the nearest slot.
    ElevationPlace at = elevations[std::clamp(which, 0, kSheetElevationCount - 1)];
    // Placing at offset 0 and adding K is exact: ElevationBox moves both its top and bottom by K,
    // so each base line, and with it Y, moves by K as well.
    at.Y += K;
    return at;
}

bool SheetDrawing::Metric() const {
    return doc.m_nUnits != kUnitsUS;
}

// ---- Shared drawing elements -------------------------------------------------------------------

void DrawBox(DC& dc, const Rect& box, const std::string& title, Point caption) {
    // The frame is grey; the black pen is selected afterwards for whatever the page draws next.
    dc.SelectPen(drawing::kGreyPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.Rectangle(box);
    dc.SelectPen(drawing::kBlackPen);
    dc.SetTextAlign(kAlignCenter | kAlignTop);
    dc.TextOut(caption, title);
    // Left-top alignment is restored because the other text calls here assume it.
    dc.SetTextAlign(kAlignLeft | kAlignTop);
}

void DrawOutlinePolyline(DC& dc, const double (*points)[kPointValueCount], int count, int X, int Y,
                         double s) {
    dc.MoveTo(Mapped(points[0], X, Y, s));
    for (int i = 0; i + 1 < count; ++i) {
        const Point next = Mapped(points[i + 1], X, Y, s);
        dc.LineTo(next);
        dc.MoveTo(next);
    }
    // The closing segment is drawn only when the last point is not already the first.
    if (OutlineEndsAwayFromItsStart(points, count)) dc.LineTo(Mapped(points[0], X, Y, s));
}

void DrawSectionOutline(DC& dc, const CKordelDoc& doc, const double (*outline)[kPointValueCount],
                        int count, int X, int Y, double s, bool withoutVoids) {
    // Clamping the count here also covers callers that pass the document's raw count.
    DrawOutlinePolyline(dc, outline, std::clamp(count, 0, kMaxOutlinePoints), X, Y, s);
    if (withoutVoids) return;
    // The polygonal void is drawn as an unfilled polyline over the section outline.
    DrawOutlinePolyline(dc, doc.m_adVoidOutline,
                        std::clamp(doc.m_nVoidPointCount, 0, kMaxOutlinePoints), X, Y, s);
    const int voids = std::clamp(doc.m_nCircularVoidCount, 0, kMaxCircularVoids);
    // The white brush makes each circular void read as open.
    dc.SelectBrush(drawing::kWhiteBrush);
    for (int i = 0; i < voids; ++i) {
        const double cx = doc.m_adCircularVoid[i][kVoidCentreX];
        const double cy = doc.m_adCircularVoid[i][kVoidCentreY];
        const double r = doc.m_adCircularVoid[i][kVoidRadius];
        // y runs up, so the rectangle's top is cy + r: with cy = 10, r = 2 and s = 3 the top is Y
        // + 36 and the bottom Y + 24.
        dc.Ellipse({ToLogical((cx - r) * s) + X, ToLogical((cy + r) * s) + Y,
                    ToLogical((cx + r) * s) + X, ToLogical((cy - r) * s) + Y});
    }
}

void DrawSectionOutline(DC& dc, const CKordelDoc& doc, int X, int Y, double s) {
    DrawSectionOutline(dc, doc, doc.m_adOutline, doc.m_nOutlinePointCount, X, Y, s);
}

void DrawStrandDot(DC& dc, double x, double y, int X, int Y, double s, bool pair) {
    constexpr double r = kStrandDotRadius;  // in
    dc.SelectBrush(drawing::kStrandBrush);
    const int top = ToLogical((r + y) * s) + Y;
    const int bottom = ToLogical((y - r) * s) + Y;
    dc.Ellipse({ToLogical((x - r) * s) + X, top, ToLogical((r + x) * s) + X, bottom});
    // The mirrored dot negates the truncated offsets, so it sits exactly opposite the first about
    // X: with x = 3 and s = 10 its edges are X - 25 and X - 34.
    if (pair) dc.Ellipse({X - ToLogical((x - r) * s), top, X - ToLogical((r + x) * s), bottom});
}

// ---- What a drawing takes, and its scale ------------------------------------------------------

void Extent::Take(double v) {
    // NaN and infinities are skipped so that they cannot spoil the scale.
    if (!std::isfinite(v)) return;
    // Because low and high start at 0, 0 always stays within the extent.
    low = std::min(low, v);
    high = std::max(high, v);
}

double Extent::CentredSize() const {
    // Since low ≤ 0 ≤ high, this is twice the farther end: low -20 and high 12 give 40.
    return 2.0 * std::max(high, -low);
}

void DrawingExtent::TakeCircle(double x, double y, double r) {
    Take(x - r, y - r);
    Take(x + r, y + r);
}

void DrawingExtent::TakeOutline(const double (*points)[kPointValueCount], int count) {
    // The clamped count keeps the loop within the outline array.
    for (int i = 0; i < std::clamp(count, 0, kMaxOutlinePoints); ++i)
        Take(points[i][kPointX], points[i][kPointY]);
}

std::vector<ElevationPlace> PlaceElevations(const std::vector<ElevationToPlace>& elevations) {
    constexpr int kInside = 5;     // the room's edges inside the box's
    constexpr int kBaseLine = 30;  // the base line over the box's foot, clear of its caption
    // Only the union along the girder is shared; each elevation's height uses its own extent up.
    Extent along;                  // all that any of them draws along the girder
    for (const ElevationToPlace& e : elevations) {
        along.Take(e.extent.across.low);
        along.Take(e.extent.across.high);
    }
    const auto left = [](const Rect& box) { return std::min(box.left, box.right) + kInside; };
    const auto width = [](const Rect& box) { return std::abs(box.right - box.left) - 2 * kInside; };
    const auto base = [](const Rect& box) { return std::min(box.top, box.bottom) + kBaseLine; };
    const auto height = [&](const Rect& box) {
        // For the first box, {10, -1005, 725, -1115}, the left edge is 15, the width 705, the base
        // -1085 and the height -1005 - 5 + 1085 = 75.
        return std::max(box.top, box.bottom) - kInside - base(box);
    };
    double s = 0.0;
    for (const ElevationToPlace& e : elevations) {
        // Along 1200 in and up 50 in, that box fits min(705 / 1200, 75 / 50) = 0.5875.
        const double fits = FitScale(width(e.box), along.Size(), height(e.box), e.extent.up.Size());
        // The first elevation seeds the scale, and each later one can only lower it.
        s = s == 0.0 ? fits : std::min(s, fits);
    }
    std::vector<ElevationPlace> places;
    for (const ElevationToPlace& e : elevations) {
        ElevationPlace at;
        at.s = s;
        // The lowest point along the girder lands on the room's left edge; with low 0 the girder's
        // end is at x = 15.
        at.X = left(e.box) + ToLogical(-along.low * s);
        at.Y = base(e.box) + ToLogical(-e.extent.up.low * s);
        places.push_back(at);
    }
    return places;
}

// ---- The sheet's elevations of the girder ------------------------------------------------------

Rect ElevationBox(int which, int K) {
    // The tops of the boxes below the page offset, and their depths.
    static const int kTop[kSheetElevationCount] = {1005, 2010, 2330, 3025};
    static const int kDepth[kSheetElevationCount] = {110, 100, 100, 100};
    const int i = std::clamp(which, 0, kSheetElevationCount - 1);
    // y runs down the page, so the box's foot is the depth below its top.
    return {10, K - kTop[i], 725, K - kTop[i] - kDepth[i]};
}

bool DrawsElevation(const CKordelDoc& doc, int which) {
    // Only the tendons' elevation depends on the design.
    return which != kElevationTendons || IsPostTensioned(doc);
}

DrawingExtent ElevationExtent(const CKordelDoc& doc, int which) {
    DrawingExtent extent;
    // The girder length is in ft, while the drawing's extents are in inches.
    const double length = 12.0 * doc.m_dGirderLength;  // in
    switch (which) {
        case kElevationStrandProfile:
            extent.Take(length, doc.m_dSectionHeight);
            extent.up.Take(doc.m_dStrandCgEnd);
            extent.up.Take(doc.m_dStrandCgMid);
            break;
        case kElevationShearZones:
            extent.Take(length, DeckTop(doc));
            break;
        case kElevationRebar: {
            extent.Take(length, DeckTop(doc));
            // Girder bars always count, but deck bars only with a composite deck.
            for (const auto& [list, count] : {std::pair{doc.m_aGirderBars, doc.m_nGirderBarCount},
                                              std::pair{doc.m_aDeckBars, DeckBarsDrawn(doc)}}) {
                for (int i = 0; i < std::clamp(count, 0, kMaxRebarBars); ++i) {
                    // A bar's x is in ft and its y in inches; only the start's height is taken,
                    // while the end adds to the extent across alone.
                    extent.Take(12.0 * list[i].m_adStart[kBarX], list[i].m_adStart[kBarY]);
                    extent.across.Take(12.0 * list[i].m_adEnd[kBarX]);
                }
            }
            break;
        }
        case kElevationTendons:
            extent.Take(length, doc.m_dSectionHeight);
            // Each tendon from the girder's left end over its length.
            for (int i = 0; i < TendonsInUse(doc); ++i) {
                const PostTensioningTendon& t = doc.m_aTendons[i];
                // Across, a tendon counts as its length measured from 0, not from its own start x.
                extent.across.Take(12.0 * TendonLength(t));
                extent.up.Take(t.m_adProfile[kProfileStart][kProfileCg]);
                extent.up.Take(t.m_adProfile[kProfileVertex][kProfileCg]);
            }
            break;
        default:
            break;
    }
    // Every elevation of a post-tensioned girder takes in its closure pours, so pours that reach
    // past the girder's end widen the shared scale.
    if (IsPostTensioned(doc)) TakeClosurePours(extent, doc);
    return extent;
}

double DeckTop(const CKordelDoc& doc) {
    return doc.m_dSectionHeight + doc.m_dHaunchThickness + doc.m_dDeckThickness;
}

int DeckBarsDrawn(const CKordelDoc& doc) {
    return HasCompositeDeck(doc) ? doc.m_nDeckBarCount : 0;
}

double TendonLength(const PostTensioningTendon& t) {
    return t.m_adProfile[kProfileEnd][kProfileX] - t.m_adProfile[kProfileStart][kProfileX];
}

void DrawBeamElevation(DC& dc, const CKordelDoc& doc, const ElevationPlace& at) {
    dc.SelectPen(drawing::kBlackPen);
    // The rectangle runs from the girder's left end and bottom to its length and section height.
    dc.Rectangle({at.X, at.Y, at.AtFeet(doc.m_dGirderLength), at.AtHeight(doc.m_dSectionHeight)});
}

std::vector<ClosurePour> ClosurePours(const CKordelDoc& doc) {
    std::vector<ClosurePour> pours;
    float P = 0.0F;  // running position along the girder, in
    const int segments = std::clamp(doc.m_nSegments, 0, kMaxSegmentSlots);
    // Each segment but the last is followed by a pour, so 3 segments give 2 pours.
    for (int i = 0; i + 2 <= segments; ++i) {
        // Segments of 40 ft with 2 ft pours put the first pour at 480 in and the second at 984 in;
        // the running sum stays a float, so pours sit where single-precision sums put them.
        P += static_cast<float>(12.0 * doc.m_adSegments[i][kSegmentLength]);
        const double closure = 12.0 * doc.m_adSegments[i][kSegmentClosure];
        pours.push_back({static_cast<double>(P), closure});
        P += static_cast<float>(closure);
    }
    return pours;
}

void TakeClosurePours(DrawingExtent& extent, const CKordelDoc& doc) {
    for (const ClosurePour& pour : ClosurePours(doc)) {
        extent.across.Take(pour.at);
        extent.across.Take(pour.at + pour.length);
    }
}

void DrawClosurePours(DC& dc, const CKordelDoc& doc, const ElevationPlace& place) {
    const int X = place.X;
    const int Y = place.Y;
    const double s = place.s;
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kGreyBrush);
    for (const ClosurePour& pour : ClosurePours(doc)) {
        // Each pour spans from the girder's bottom up to the section height.
        dc.Rectangle({ToLogical(pour.at * s) + X, ToLogical(s * doc.m_dSectionHeight) + Y,
                      ToLogical((pour.at + pour.length) * s) + X, Y});
    }
}

void DrawTableFrame(DC& dc, const Rect& frame) {
    dc.SelectPen(drawing::kBlackPen);
    dc.SelectBrush(drawing::kWhiteBrush);
    dc.Rectangle(frame);
}

void DrawRule(DC& dc, Point from, Point to) {
    dc.MoveTo(from);
    dc.LineTo(to);
}

int TableRowPitch(double share, int h) {
    // The font's height is negative, so negating it gives the minimum: a share of 0.9 with h = 14
    // gives 12, which is raised to 13.
    return std::max(ToLogical(share * h), -drawing::kLargeFont.height);
}

int RowPitch(double share, int h, int firstRow, int bottom, int rows) {
    const int usual = TableRowPitch(share, h);
    const int room = firstRow - bottom - 2;
    // With firstRow -200 and bottom -400 the room is 198: 12 rows at 16 with h = 16 need 192, so
    // the usual pitch stays.
    if (rows <= 1 || (rows - 1) * usual + h <= room) return usual;
    // Thirteen rows in the same room get (198 - 16) / 12 = 15, and the pitch never drops below 1.
    return std::max(1, (room - h) / (rows - 1));
}

void DrawCentredText(DC& dc, Point at, const std::string& text) {
    dc.SetTextAlign(kAlignCenter | kAlignTop);
    dc.TextOut(at, text);
    dc.SetTextAlign(kAlignLeft | kAlignTop);
}

double FitScale(double roomA, double a, double roomB, double b) {
    // A zero or negative size puts no limit on the scale.
    if (a > 0.0 && b > 0.0) return std::min(roomA / a, roomB / b);
    if (a > 0.0) return roomA / a;
    if (b > 0.0) return roomB / b;
    return 1.0;
}

double SectionScale(const DrawingExtent& extent, double width, double height) {
    // Across uses the centred size because a section view is centred on its centre line.
    return FitScale(width, extent.across.CentredSize(), height, extent.up.Size());
}

// ---- The sheet's pages and its debonding tables -------------------------------------------------

std::vector<double> DebondTableLengths(const CKordelDoc& doc, int which) {
    std::vector<double> lengths;
    double last = 0.0;
    for (int g = 0; g < std::clamp(doc.m_nStrandGroupCount, 0, kMaxStrandGroups); ++g) {
        const double length = doc.m_aStrandGroup[g][which];
        // Zeros are skipped without resetting `last`, and only a repeat of the last listed length
        // is dropped: 4, 4, 0, 6, 4 gives 4, 6, 4.
        if (length != 0.0 && length != last) {
            lengths.push_back(length);
            last = length;
        }
    }
    return lengths;
}

int DebondContinuedPage(const CKordelDoc& doc) {
    for (int which : {kGroupDebondEnd, kGroupDebondMid}) {
        // The sheet's last page is 5 with post-tensioning, otherwise 4.
        if (DebondTableLengths(doc, which).size() > static_cast<size_t>(kDebondTableRows))
            return IsPostTensioned(doc) ? 5 : 4;
    }
    return 0;
}

int SheetPageCount(const CKordelDoc& doc) {
    const int page = DebondContinuedPage(doc);
    // Without a continued page, the sheet has 3 pages, or 4 with post-tensioning.
    return page != 0 ? page : IsPostTensioned(doc) ? 4 : 3;
}

std::string DebondSymbol(const std::string& symbols, int n) {
    const int size = static_cast<int>(symbols.size());
    // A negative place or an empty symbol list has no symbol.
    if (n < 0 || size == 0) return "";
    if (n < size) return symbols.substr(static_cast<size_t>(n), 1);
    // With 26 symbols, place 26 gives the first symbol twice and place 30 gives the first then the
    // fifth; the first character is clamped to the last symbol for very large places.
    const int first = std::min(n / size - 1, size - 1);
    return symbols.substr(static_cast<size_t>(first), 1) +
           symbols.substr(static_cast<size_t>(n % size), 1);
}

}  // namespace kordel
