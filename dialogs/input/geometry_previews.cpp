/*
 * Draws the two geometry pictures: the whole bridge cross-section with every girder, deck,
 * haunches and barriers, and a single girder with its haunch and acting deck width. Each picture
 * works in the section's inch coordinates with y upward from the girder bottom; PreviewScale picks
 * one scale for both axes so shapes keep their proportions, and a PictureMapping turns drawing
 * points into pixels. Both previews paint the ground first, bail out on a zero scale, and restore
 * the pen, brush and background mode they replaced.
 */
#include "dialogs/input/geometry_previews.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"
#include "drawing/sheet_elements.h"
#include "platform/ui/picture.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// Girders a cross-section holds at most (the beam count the dialog takes).
constexpr int kMaxPreviewBeams = 99;

// Selecting this pen leaves filled shapes without an outline.
const Pen kNoPen{PenStyle::Null, 0, kPictureInk};

/// The pixel rectangle of a drawing rectangle `width` x `height` from (left, bottom) up.
Rect Box(const PictureMapping& at, double left, double bottom, double width, double height) {
    // The top-left pixel comes from the rectangle's top (bottom + height), since drawing y points
    // up.
    const Point a = at.At(left, bottom + height);
    const Point b = at.At(left + width, bottom);
    return {a.x, a.y, b.x, b.y};
}

int Clamped(int count, int most) {
    // Keeps a negative count at 0 and caps a large one, so no loop below reads past a fixed array.
    return std::clamp(count, 0, most);
}

std::vector<Point> Points(const PictureMapping& at, double x,
                          const double (*points)[kPointValueCount], int count) {
    std::vector<Point> mapped;
    for (int i = 0; i < count; ++i)
        mapped.push_back(at.At(x + points[i][kPointX], points[i][kPointY]));
    return mapped;
}

/// Outline and void as chains of lines from the first point to the last (not closed), and each
/// circular void white, around the centreline at `x`; the pen and brush are left selected.
void DrawGirderShape(DC& dc, const PictureMapping& at, double x, const SectionModel& s) {
    dc.SelectPen(drawing::kInkPen);
    for (const auto& [points, count] : {std::pair{s.m_adOutline, s.m_nOutlinePointCount},
                                        std::pair{s.m_adVoidOutline, s.m_nVoidPointCount}}) {
        const std::vector<Point> chain = Points(at, x, points, Clamped(count, kMaxOutlinePoints));
        // A polyline needs at least two points; a shorter chain is skipped.
        if (chain.size() >= 2) dc.Polyline(chain);
    }
    dc.SelectBrush(drawing::kWhiteBrush);
    for (int i = 0; i < Clamped(s.m_nCircularVoidCount, kMaxCircularVoids); ++i) {
        const double* v = s.m_adCircularVoid[i];
        const double r = v[kVoidRadius];
        // The ellipse's box runs from centre − r to centre + r on both axes, so it draws a circle
        // of radius r.
        dc.Ellipse(Box(at, x + v[kVoidCentreX] - r, v[kVoidCentreY] - r, 2 * r, 2 * r));
    }
}

/// The one scale of a picture `width` x `height` in the frame; 0 when either extent is not
/// positive (nothing is drawn then).
double PreviewScale(Size client, double width, double height) {
    // The negated tests also reject NaN, which fails every comparison.
    if (!(width > 0.0) || !(height > 0.0) || !std::isfinite(width) || !std::isfinite(height))
        return 0.0;
    const PictureScale fit = FitPicture(client, kPictureMargin, width, height);
    // The smaller of the two fits keeps the whole picture inside the frame on both axes.
    return fit.x > 0.0 && fit.y > 0.0 ? std::min(fit.x, fit.y) : 0.0;
}

}  // namespace

void DrawBridgeCrossSectionPreview(DC& dc, Size client, const GeometryPreview& p) {
    PaintPictureGround(dc, client);
    const SectionModel& s = *p.section;
    // Bridge width, overhang and spacing arrive in feet and become inches, the units of the
    // section outline.
    const double W = p.bridgeWidth * kInchesPerFoot;
    const double girder = s.m_dSectionHeight;
    const double H = girder + p.deckThickness + p.haunchThickness + kPreviewBarrierHeight;
    const double scale = PreviewScale(client, W, H);
    if (scale == 0.0) return;
    // x0 centres the bridge across the frame; y0 is the pixel row of drawing y = 0, which puts the
    // picture's top at the margin.
    const double x0 = client.cx / 2.0 - W * scale / 2.0;
    const double y0 = kPictureMargin + H * scale;
    const PictureMapping at({PicturePixels(x0), PicturePixels(y0)}, {scale, scale});
    const double overhang = p.overhang * kInchesPerFoot;
    const double spacing = p.beamSpacing * kInchesPerFoot;
    const int beams = Clamped(p.beams, kMaxPreviewBeams);

    const Pen oldPen = dc.SelectPen(drawing::kInkPen);
    const Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
    if (p.haunchThickness > 0.0) {
        for (int i = 1; i <= beams; ++i) {
            // Girder i stands at overhang + (i − 1) × spacing; with a 3 ft overhang and 8 ft
            // spacing, girder 2 is at 36 + 96 = 132 in, and its haunch is centred there.
            dc.Rectangle(Box(at, overhang - p.haunchWidth / 2.0 + (i - 1) * spacing, girder,
                             p.haunchWidth, p.haunchThickness));
        }
    }
    const double deckBottom = girder + p.haunchThickness;
    dc.Rectangle(Box(at, 0.0, deckBottom, W, p.deckThickness));
    const double deckTop = deckBottom + p.deckThickness;
    // One barrier sits on each deck edge, on top of the deck.
    dc.Rectangle(Box(at, 0.0, deckTop, kPreviewBarrierWidth, kPreviewBarrierHeight));
    dc.Rectangle(
        Box(at, W - kPreviewBarrierWidth, deckTop, kPreviewBarrierWidth, kPreviewBarrierHeight));

    // The girder designed, filled grey with its void white.
    if (p.activeGirder >= 1 && p.activeGirder <= beams) {
        // The designed girder is filled before any outline, so the outlines drawn afterwards stay
        // on top of the grey.
        const double x = (p.activeGirder - 1) * spacing + overhang;
        dc.SelectPen(kNoPen);
        dc.SelectBrush(drawing::kGreyBrush);
        const std::vector<Point> outline =
            Points(at, x, s.m_adOutline, Clamped(s.m_nOutlinePointCount, kMaxOutlinePoints));
        // A filled polygon needs three points; fewer leave the girder unfilled.
        if (outline.size() >= 3) dc.Polygon(outline);
        const std::vector<Point> hollow =
            Points(at, x, s.m_adVoidOutline, Clamped(s.m_nVoidPointCount, kMaxOutlinePoints));
        dc.SelectBrush(drawing::kWhiteBrush);
        if (hollow.size() >= 3) dc.Polygon(hollow);
    }
    for (int i = 1; i <= beams; ++i) DrawGirderShape(dc, at, overhang + (i - 1) * spacing, s);
    dc.SetBkMode(oldMode);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

void DrawGirderPreview(DC& dc, Size client, const GeometryPreview& p) {
    PaintPictureGround(dc, client);
    const SectionModel& s = *p.section;
    // A single girder is framed by its own outline width; with several girders, one beam spacing
    // is framed. The wider of that and the deck width sets the horizontal extent.
    const double across = p.beams < 2 ? OutlineWidth(s) : p.beamSpacing * kInchesPerFoot;
    const double A = std::max(p.deckWidth, across);
    const double girder = s.m_dSectionHeight;
    const double H = girder + p.deckThickness + p.haunchThickness;
    const double scale = PreviewScale(client, A, H);
    if (scale == 0.0) return;
    // The girder centreline is the frame's horizontal centre, and y0 centres the full height
    // vertically.
    const double y0 = client.cy / 2.0 + H * scale / 2.0;
    const PictureMapping at({client.cx / 2, PicturePixels(y0)}, {scale, scale});

    const Pen oldPen = dc.SelectPen(drawing::kInkPen);
    const Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    const BkMode oldMode = dc.SetBkMode(BkMode::Transparent);
    DrawGirderShape(dc, at, 0.0, s);
    dc.SelectPen(drawing::kInkPen);
    dc.SelectBrush(drawing::kGreyBrush);
    if (p.haunchThickness > 0.0)
        dc.Rectangle(Box(at, -p.haunchWidth / 2.0, girder, p.haunchWidth, p.haunchThickness));
    // Unlike the cross-section, this view draws the deck only when its thickness is positive.
    if (p.deckThickness > 0.0) {
        dc.Rectangle(
            Box(at, -p.deckWidth / 2.0, girder + p.haunchThickness, p.deckWidth, p.deckThickness));
    }
    dc.SetBkMode(oldMode);
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

}  // namespace kordel
