/*
 * Turns drawing extents into a scale and drawing lengths into whole pixels so that no value not a
 * number, infinite or out of range reaches a conversion to int, and paints a frame's ground.
 * FitOne guards each direction, FitPicture combines the two, and PicturePixels bounds every length
 * the mapping draws.
 */
#include "platform/ui/picture.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

/// Pixels per unit of `extent` in `room` pixels; 0 when either is empty or not finite.
double FitOne(int room, double extent) {
    // Zero and negative extents are rejected along with infinite ones, and so is an empty room.
    if (room <= 0 || !std::isfinite(extent) || !(extent > 0.0)) return 0.0;
    const double scale = room / extent;
    // A tiny extent can still overflow the division, as 500 / 1e-320 gives infinity.
    return std::isfinite(scale) ? scale : 0.0;
}

}  // namespace

int PicturePixels(double pixels) {
    // NaN would pass through std::clamp unchanged, since every comparison with it is false, and
    // converting NaN to int is undefined behaviour.
    if (std::isnan(pixels)) return 0;
    const double limit = kMaxPictureOffset;
    return static_cast<int>(std::trunc(std::clamp(pixels, -limit, limit)));
}

PictureScale FitPicture(Size client, int margin, double width, double height, bool expandVertical) {
    const double x = FitOne(client.cx - 2 * margin, width);
    const double y = FitOne(client.cy - 2 * margin, height);
    if (expandVertical) return {x, y};
    double both = 0.0;
    if (x > 0.0 && y > 0.0) {
        both = std::min(x, y);
    } else {
        // One direction scaled by 0 lets the other decide: x 2.5 and y 0 give 2.5 for both.
        both = std::max(x, y);
    }
    return {both, both};
}

void PaintPictureGround(DC& dc, Size client) {
    // Each Select returns the object it replaces, so restoring both afterwards leaves the caller's
    // context as it was.
    const Pen oldPen = dc.SelectPen(Pen{PenStyle::Solid, 0, kPictureInk});
    const Brush oldBrush = dc.SelectBrush(Brush{BrushStyle::Solid, kPictureGround});
    dc.Rectangle({0, 0, client.cx, client.cy});
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

}  // namespace platform::ui
