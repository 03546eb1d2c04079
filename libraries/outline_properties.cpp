/*
 * Computes a section's net properties from its coordinates: counts are checked first, the outline
 * and its voids are composed about the horizontal axis and again turned a quarter turn for the
 * vertical axis, then the values are optionally rounded and every result must be finite.
 */
#include "libraries/outline_properties.h"

#include <cmath>

namespace kordel {

double RoundWhole(double v) {
    // Half goes up: 2.5 becomes 3.0 and 2.4 becomes 2.9, truncated to 2.
    return std::trunc(v + 0.5);
}

double RoundTwoDecimals(double v) {
    // For example, 1.234 becomes 1.239, times 100 gives 123.9, truncated to 123, which is 1.23.
    return std::trunc((v + 0.005) * 100.0) / 100.0;
}

std::optional<OutlineSectionProperties> ComputeSectionProperties(
    int outlineCount, PointList outline, int voidCount, PointList voidOutline, int circleCount,
    const double (*circles)[kCircularVoidValueCount], bool roundUS) {
    // Counts are checked before any point list is read, so no array is walked past its end.
    if (outlineCount < 0 || outlineCount > kMaxOutlinePoints || voidCount < 0 ||
        voidCount > kMaxOutlinePoints || circleCount < 0 || circleCount > kMaxCircularVoids) {
        return std::nullopt;
    }

    // About the horizontal axis.
    OutlineSectionProperties r{};
    r.parts =
        NetSectionPartsOf(outlineCount, outline, voidCount, voidOutline, circleCount, circles, kPi);
    const SectionPart strong[] = {r.parts.outline, r.parts.polygonalVoid, r.parts.circularVoids};
    const std::optional<SectionPart> net = ComposeSection(strong);
    r.perimeter = PolygonPerimeter(outlineCount, outline);
    // Written as !(x > 0) so that a NaN area or perimeter is refused too.
    if (!net || !(net->A > 0.0) || !(r.perimeter > 0.0)) return std::nullopt;
    r.area = net->A;
    r.centroid = net->y;
    r.inertia = net->I;
    r.volumeToSurface = r.area / r.perimeter;

    // About the vertical axis: the same parts of the section turned a quarter turn.
    const WeakAxisParts turned =
        WeakAxisPartsOf(outlineCount, outline, voidCount, voidOutline, circleCount, circles, kPi);
    const SectionPart weak[] = {turned.outline, turned.polygonalVoid, turned.circularVoids};
    // If the turned parts do not compose, centroidX and inertiaY keep the zeros from r{} and the
    // result is still returned.
    if (const std::optional<SectionPart> netY = ComposeSection(weak)) {
        r.centroidX = netY->y;
        r.inertiaY = netY->I;
    }

    if (roundUS) {
        r.area = RoundWhole(r.area);
        r.inertia = RoundWhole(r.inertia);
        r.inertiaY = RoundWhole(r.inertiaY);
        r.centroid = RoundTwoDecimals(r.centroid);
        r.volumeToSurface = RoundTwoDecimals(r.volumeToSurface);
    }
    for (const double v :
         {r.area, r.centroid, r.inertia, r.perimeter, r.volumeToSurface, r.centroidX, r.inertiaY}) {
        if (!std::isfinite(v)) return std::nullopt;
    }
    return r;
}

}  // namespace kordel
