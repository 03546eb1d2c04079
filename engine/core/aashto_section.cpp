// Section properties of a precast girder and its composite deck; see aashto_section.h.
#include "engine/core/aashto_section.h"

#include <algorithm>
#include <cmath>

namespace kordel {
namespace {

/// Skew above which the Caltrans width is limited by the girder spacing, degrees.
constexpr double kCaltransSkewLimit = 60.0;
/// Spacing-to-span ratio up to which the Caltrans width is the full deck width.
constexpr double kCaltransFullWidthRatio = 0.32;

std::optional<double> Finite(double v) {
    // Passes a finite value through and maps infinity or NaN to nullopt, the form every caller
    // here uses for an undefined result.
    if (std::isfinite(v)) return v;
    return std::nullopt;
}

}  // namespace

std::optional<KernPoints> KernPointsOf(double A, double yb, double I, double h) {
    const double ct = h - yb;  // in
    // ct is the distance from the centroid to the top fibre; the kern formulas divide by it, by yb
    // and by A.
    if (A == 0.0 || yb == 0.0 || ct == 0.0) return std::nullopt;
    // e.g. A = 500, yb = 20, I = 100000, h = 45: ct = 25, lower = 20 - 100000 / 12500 = 12 and
    // upper = 20 + 100000 / 10000 = 30.
    const KernPoints k{yb - I / (ct * A), yb + I / (A * yb)};
    if (!std::isfinite(k.lower) || !std::isfinite(k.upper)) return std::nullopt;
    return k;
}

std::optional<double> StrandTransformFactor(double Ep, double Ec) {
    if (Ec == 0.0) return std::nullopt;
    // Subtracting 1 counts the concrete the strand displaces: Ep = 28500 over Ec = 5000 gives 4.7.
    return Finite(Ep / Ec - 1.0);
}

std::optional<double> DeckModularRatio(double EcDeck, double EcGirder, bool composite) {
    // A deck that does not act compositely is not transformed, so the girder's Ec is not checked
    // in that case.
    if (!composite) return 1.0;
    if (EcGirder == 0.0) return std::nullopt;
    return Finite(EcDeck / EcGirder);
}

EffectiveWidths StandardEffectiveWidths(double L, double deckWidth, double ts, double t2, double tf,
                                        double btf, double bwo) {
    // The web width grows by 12 tf but never past the top flange; e.g. tf = 6, bwo = 8 and btf =
    // 42 give min(80, 42) = 42.
    const double bwe = std::min(12.0 * tf + bwo, btf);  // effective web width, in
    // L is in feet; 12 L / 4 is the quarter span in inches, 240 for L = 80.
    const double quarterSpan = 12.0 * L / 4.0;          // in
    // Continuing with ts = 8 and a deck width of 96: min(240, 96, 96 + 42 = 138) = 96 in.
    return {std::min({quarterSpan, deckWidth, 12.0 * ts + bwe}),
            std::min({quarterSpan, deckWidth, 12.0 * t2 + bwe})};
}

EffectiveWidths AashtoEffectiveWidths(CodeEdition designCode, double L, double deckWidth, double ts,
                                      double t2, double tf, double btf, double bwo) {
    if (designCode.IsLrfd()) return {deckWidth, deckWidth};
    return StandardEffectiveWidths(L, deckWidth, ts, t2, tf, btf, bwo);
}

std::optional<double> CaltransEffectiveWidth(const CaltransDeck& d) {
    // An exterior girder takes half the span share and a slab width on one side only.
    const double Lc = d.exterior ? 12.0 * d.L / 8.0 : 12.0 * d.L / 4.0;  // in
    const double bc = d.exterior ? 6.0 * d.ts + std::max(d.bwo / 2.0, d.btf / 4.0)
                                 : 12.0 * d.ts + std::max(d.bwo, d.btf / 2.0);  // in
    // The skew branch comes before the L test and needs no division by L; at L = 0 it yields Lc =
    // 0.
    if (d.skew > kCaltransSkewLimit) return std::min({12.0 * d.S, Lc, bc});
    if (d.L == 0.0) return std::nullopt;
    const double ratio = d.S / d.L;
    if (ratio <= kCaltransFullWidthRatio) return d.deckWidth;
    // e.g. S = 8 and L = 20 give a ratio of 0.4 and a factor of 1.24 - 0.296 = 0.944 on the deck
    // width, unless min(Lc, bc) is larger.
    return Finite(std::max((1.24 - 0.74 * ratio) * d.deckWidth, std::min(Lc, bc)));
}

std::optional<SectionPart> ComposeSection(std::span<const SectionPart> parts) {
    double A = 0.0;       // in2
    double moment = 0.0;  // in3
    // First pass: total signed area and first moment, so negative void parts subtract.
    for (const SectionPart& p : parts) {
        A += p.A;
        moment += p.A * p.y;
    }
    // An empty span, or parts whose signed areas cancel, leave no centroid.
    if (A == 0.0) return std::nullopt;
    const double y = moment / A;  // in
    double I = 0.0;               // in4
    // Second pass: each part's own inertia is moved to the common centroid, which needs y from the
    // first pass.
    for (const SectionPart& p : parts) I += p.I + p.A * (y - p.y) * (y - p.y);
    if (!std::isfinite(y) || !std::isfinite(I)) return std::nullopt;
    return SectionPart{A, y, I};
}

SectionPart TransformedLayer(double b, double t, double bottom, double n) {
    // Area and inertia scale with n; the centroid height does not.
    return {n * b * t, bottom + t / 2.0, n * b * t * t * t / 12.0};
}

std::optional<SectionPart> TransformStrands(const SectionPart& girder, double phi, double As,
                                            double ys, std::span<const SectionPart> steel) {
    // phi As enters as one transformed area at ys for the centroid.
    const double A = girder.A + phi * As;  // in2
    if (A == 0.0) return std::nullopt;
    const double y = (phi * As * ys + girder.A * girder.y) / A;  // in
    // The girder's own inertia is moved to the new centroid; each steel part adds only its
    // transfer term, scaled by phi.
    double I = girder.I + girder.A * (y - girder.y) * (y - girder.y);
    for (const SectionPart& s : steel) I += phi * s.A * (y - s.y) * (y - s.y);
    if (!std::isfinite(y) || !std::isfinite(I)) return std::nullopt;
    return SectionPart{A, y, I};
}

std::optional<double> SectionModulus(double I, double c, double n) {
    // c n is 0 for a fibre on the centroid or for a zero ratio, and then there is no modulus.
    const double d = c * n;
    if (d == 0.0) return std::nullopt;
    return Finite(I / d);
}

SectionPart PolygonPart(int count, PointList points, double sign) {
    double area = 0.0;
    double centroid = 0.0;
    GetPointListAreaAndCentroid(count, points, area, centroid);
    // The centroid height is the same whichever way the points run; area and inertia change
    // sign with the direction. A centroid below the reference line stays below it.
    double inertia = 0.0;
    // The inertia is taken about the centroid just found, so the area and centroid call must come
    // first.
    GetPointListInertia(count, points, centroid, inertia);
    return {sign * std::abs(area), centroid, sign * std::abs(inertia)};
}

NetSectionParts NetSectionPartsOf(int outlineCount, PointList outline, int voidCount,
                                  PointList voidOutline, int circleCount,
                                  const double (*circles)[kCircularVoidValueCount], double pi) {
    NetSectionParts r{};
    // Clamping keeps the loops within kMaxOutlinePoints and kMaxCircularVoids entries; a negative
    // count becomes 0.
    const int nOutline = std::clamp(outlineCount, 0, kMaxOutlinePoints);
    const int nVoid = std::clamp(voidCount, 0, kMaxOutlinePoints);
    const int nCircles = std::clamp(circleCount, 0, kMaxCircularVoids);
    r.outline = PolygonPart(nOutline, outline, 1.0);
    // Without void points this part stays all zero from r{}, so it adds nothing to any sum.
    if (nVoid > 0) r.polygonalVoid = PolygonPart(nVoid, voidOutline, -1.0);
    if (nCircles > 0) {
        double area = 0.0;    // in2
        double moment = 0.0;  // in3
        // First pass: the combined area and first moment of the circles.
        for (int k = 0; k < nCircles; ++k) {
            const double radius = circles[k][kVoidRadius];
            const double a = pi * radius * radius;
            area += a;
            moment += a * circles[k][kVoidCentreY];
        }
        // Circles of no size have no centroid; they add nothing wherever it is taken.
        const double c = area != 0.0 ? moment / area : 0.0;
        double inertia = 0.0;  // in4
        // Second pass: each circle's own pi r^4 / 4, plus its area times its squared distance to
        // the common centroid.
        for (int k = 0; k < nCircles; ++k) {
            const double radius = circles[k][kVoidRadius];
            const double a = pi * radius * radius;
            const double d = c - circles[k][kVoidCentreY];
            inertia += a * d * d + pi * radius * radius * radius * radius / 4.0;
        }
        // Stored negative as voids; e.g. two circles of radius 2 at heights 10 and 20 give area -8
        // pi at c = 15 and inertia -(2 x (100 pi + 4 pi)) = -208 pi.
        r.circularVoids = {-std::abs(area), c, -std::abs(inertia)};
    }
    return r;
}

WeakAxisParts WeakAxisPartsOf(int outlineCount, PointList outline, int voidCount,
                              PointList voidOutline, int circleCount,
                              const double (*circles)[kCircularVoidValueCount], double pi) {
    WeakAxisParts r{};
    const int nOutline = std::clamp(outlineCount, 0, kMaxOutlinePoints);
    const int nVoid = std::clamp(voidCount, 0, kMaxOutlinePoints);
    const int nCircles = std::clamp(circleCount, 0, kMaxCircularVoids);
    // With no outline, every part stays zero and width is 0.
    if (nOutline == 0) return r;

    // The quarter turn: x_min the leftmost outline point, m centres -y over the outline.
    double xMin = outline[0][kPointX];
    // The extremes are seeded with the first point; y is negated because the turn maps y to -y.
    double negYMax = -outline[0][kPointY];
    double negYMin = negYMax;
    for (int k = 1; k < nOutline; ++k) {
        xMin = std::min(xMin, outline[k][kPointX]);
        negYMax = std::max(negYMax, -outline[k][kPointY]);
        negYMin = std::min(negYMin, -outline[k][kPointY]);
    }
    // m is the middle of the turned x range, so the turned outline is centred on x = 0.
    const double m = (negYMax + negYMin) / 2.0;  // in
    const auto turn = [&](int n, PointList p, double(*turned)[kPointValueCount]) {
        for (int k = 0; k < n; ++k) {
            // Turned x is -y - m and turned y is x - xMin, so every turned outline height is 0 or
            // more.
            turned[k][kPointX] = -p[k][kPointY] - m;
            turned[k][kPointY] = p[k][kPointX] - xMin;
        }
    };
    // Arrays of the maximum size hold the turned points; the counts were clamped to those sizes.
    double turnedOutline[kMaxOutlinePoints][kPointValueCount];
    double turnedVoid[kMaxOutlinePoints][kPointValueCount];
    double turnedCircles[kMaxCircularVoids][kCircularVoidValueCount];
    turn(nOutline, outline, turnedOutline);
    turn(nVoid, voidOutline, turnedVoid);
    for (int k = 0; k < nCircles; ++k) {
        // Circle centres turn the same way as points; a radius is unchanged by the turn.
        turnedCircles[k][kVoidCentreX] = -circles[k][kVoidCentreY] - m;
        turnedCircles[k][kVoidCentreY] = circles[k][kVoidCentreX] - xMin;
        turnedCircles[k][kVoidRadius] = circles[k][kVoidRadius];
    }
    // Assigns the three parts into the base of r, leaving width to be set next.
    static_cast<NetSectionParts&>(r) =
        NetSectionPartsOf(nOutline, turnedOutline, nVoid, turnedVoid, nCircles, turnedCircles, pi);
    // The height of the turned outline is the outline's extent in the original x.
    r.width = GetPointListHeight(nOutline, turnedOutline);
    return r;
}

std::optional<double> WeakAxisCentroid(const WeakAxisParts& p) {
    // Void areas are negative, so this sum is the net area.
    const double A = p.outline.A + p.polygonalVoid.A + p.circularVoids.A;  // in2
    if (A == 0.0) return std::nullopt;
    return Finite((p.circularVoids.A * p.circularVoids.y + p.polygonalVoid.A * p.polygonalVoid.y +
                   p.outline.A * p.outline.y) /
                  A);
}

double WeakAxisInertia(const WeakAxisParts& p, double xbar) {
    double I = 0.0;  // in4
    for (const SectionPart& s : {p.circularVoids, p.polygonalVoid, p.outline}) {
        // Parallel-axis sum about xbar; an all-zero part adds nothing, so the three parts can be
        // summed without checks.
        I += (xbar - s.y) * (xbar - s.y) * s.A + s.I;
    }
    return I;
}

double CriticalSectionDepthFactor(CodeEdition designCode) {
    return designCode.IsLrfd() ? 0.72 : 0.5;
}

}  // namespace kordel
