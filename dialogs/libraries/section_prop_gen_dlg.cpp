#include "dialogs/libraries/section_prop_gen_dlg.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "dialogs/libraries/section_coords_dlg.h"
#include "dialogs/libraries/section_lib_dlg.h"
#include "document/field_declarations.h"
#include "document/field_units.h"
#include "document/unit_conversions.h"
#include "drawing/drawing_style.h"
#include "libraries/section_generator.h"
#include "platform/text_format.h"
#include "platform/ui/toolkit.h"

namespace kordel {

using namespace platform::ui;

namespace {

/// The colour of the dimension lines and names of the key drawing.
constexpr Colour kDimensionBlue = Rgb(0, 0, 160);

const char* const kGeneratorTypeNames[kGeneratorTypeCount] = {
    "I-Girder/Bulb-tee", "Box beam",           "U-Beam Type A",  "U-Beam Type B",
    "Voided/solid slab", "Double tee/channel", "Decked Bulb-tee"};

/// The generator type of a section code, and whether its fillet boxes apply.
int GeneratorTypeOfCode(int code, bool& fillets) {
    fillets = true;
    switch (code) {
        case kSectionIGirder:
            return kGenIGirder;
        case kSectionBoxBeam:
            fillets = false;
            return kGenBoxBeam;
        case kSectionUBeam:
            fillets = false;
            return kGenUBeamA;
        case kSectionSlab:
            fillets = false;
            return kGenSlab;
        case kSectionChannel:
            fillets = false;
            return kGenDoubleTee;
        case kSectionDeckedBulbTee:
            return kGenDeckedBulbTee;
        default:
            fillets = false;
            return kGenIGirder;
    }
}

bool HasFillets(int genType) {
    return genType == kGenIGirder || genType == kGenDeckedBulbTee;
}

}  // namespace

SectionSketchData ShapeSketch(const SectionShape& shape) {
    SectionSketchData data;
    data.outlineCount = shape.outlineCount;
    data.outline = shape.outline;
    data.voidCount = shape.voidCount;
    data.voidOutline = shape.voidOutline;
    data.circleCount = shape.circleCount;
    data.circles = shape.circles;
    return data;
}

// ---- The key drawing ----------------------------------------------------------------------------
//
// The picture beside the dimension grid: a section of the chosen type drawn in proportions that
// show every part (chamfers and fillets a little larger than the defaults), with each dimension
// of the grid drawn on it as a dimension line and named as the grid names it.

namespace {

/// How a dimension is drawn: across (a width, its line horizontal), up (a depth, its line
/// vertical), aligned (straight between two points, as a web's thickness square to its faces),
/// a leader (a line from a point to the name: a fillet radius), or a slope mark.
enum class KeyKind { Across, Up, Aligned, Leader, Slope };

/// One dimension of a key drawing, in the section's inches (x across from the centreline, y up
/// from the bottom) and the picture's pixels.
struct KeyDimension {
    bool width;  ///< the slot it names: a width (B) or a depth (D) slot
    int slot;
    KeyKind kind;
    double a = 0, b = 0;    ///< Across: x from, x to; Up: y from, y to
    double fa = 0, fb = 0;  ///< the feature at each end: its y (Across) or x (Up)
    double at = 0;          ///< Across: the y of the line; Up: its x
    int px = 0;             ///< the line's offset from `at` in pixels: up (Across), right (Up)
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< Aligned: the ends; Leader and Slope: the point
    int dx = 0, dy = 0;                     ///< Leader: where its name stands, pixels from it
    int name = 0;  ///< Across: the name before the line's start (-1), after its end (1), or by
                   ///< its middle (0: above or below it, or past the end of a short inside one)
};

KeyDimension Across(bool width, int slot, double a, double b, double fa, double fb, double at,
                    int px) {
    return {width, slot, KeyKind::Across, a, b, fa, fb, at, px};
}
KeyDimension NamedAfter(KeyDimension d) {
    d.name = 1;
    return d;
}
KeyDimension Up(bool width, int slot, double a, double b, double fa, double fb, double at, int px) {
    return {width, slot, KeyKind::Up, a, b, fa, fb, at, px};
}
/// A dimension drawn at points of the section: an aligned one from (x1, y1) to (x2, y2), a
/// leader from (x1, y1) to its name (dx, dy) pixels away, a slope mark at (x1, y1).
KeyDimension AtPoints(bool width, int slot, KeyKind kind, double x1, double y1, double x2 = 0,
                      double y2 = 0, int dx = 0, int dy = 0) {
    KeyDimension d{width, slot, kind};
    d.x1 = x1;
    d.y1 = y1;
    d.x2 = x2;
    d.y2 = y2;
    d.dx = dx;
    d.dy = dy;
    return d;
}

/// The generator input a key drawing is drawn from, in inches: the type's defaults, with the
/// parts a default leaves at 0 (chamfers, fillet radii) given a size that shows.
GeneratorInput KeyInput(int genType, bool webFillets, bool flangeFillets) {
    GeneratorInput in = DefaultGeneratorInput(genType, kUnitsUS);
    in.curvedWebFillets = webFillets;
    in.curvedFlangeFillets = flangeFillets;
    double* B = in.widths;
    double* D = in.depths;
    if (genType == kGenIGirder || genType == kGenDeckedBulbTee) {
        const bool decked = genType == kGenDeckedBulbTee;
        B[4] = 6;  // chamfers under the top flange and over the bottom flange
        B[5] = 4;
        D[2] = 6;
        D[3] = 5;
        D[4] = 5;
        D[5] = 4;
        D[7] = 8;
        B[decked ? 7 : 6] = 3;  // the flange corners' radii
        B[decked ? 8 : 7] = 3;
        D[decked ? 9 : 8] = 4;  // the web fillets' radii
        D[decked ? 10 : 9] = 4;
        if (decked) D[8] = 5;
    }
    if (genType == kGenUBeamA) {  // the ledge and the haunch
        B[3] = B[5] = 8;
        D[2] = D[5] = 8;
        D[3] = 10;
        D[4] = 8;
    }
    if (genType == kGenUBeamB) {  // the overhang, the chamfer under it and the haunch
        D[2] = 9;
        D[3] = 6;
        B[6] = D[5] = 6;
    }
    if (genType == kGenDoubleTee) D[2] = 4;
    return in;
}

/// The dimensions of a key drawing: every slot the type's grid may show, where the drawing
/// names it. `p` is the drawn outline.
std::vector<KeyDimension> KeyDimensions(const GeneratorInput& in, const SectionShape& shape) {
    const double* B = in.widths;
    const double* D = in.depths;
    auto px = [&](int i) { return shape.outline[i][kPointX]; };
    auto py = [&](int i) { return shape.outline[i][kPointY]; };
    std::vector<KeyDimension> k;
    switch (in.type) {
        case kGenIGirder:
        case kGenDeckedBulbTee: {
            const bool decked = in.type == kGenDeckedBulbTee;
            const bool web = in.curvedWebFillets != 0;
            const double deck = decked ? D[8] : 0;       // the top flange lies under the deck
            const double flange = decked ? B[6] : B[1];  // the girder's top flange
            const double b3 = B[3] / 2, top = D[1] - deck;
            const double c5 = top - D[2] - D[3] - D[4], c6 = top - D[2] - D[3];
            const double c3 = D[7] + D[6], c4 = c3 + D[5];
            k.push_back(Across(true, 1, -B[1] / 2, B[1] / 2, D[1], D[1], D[1], 10));
            k.push_back(Across(true, 2, -B[2] / 2, B[2] / 2, 0, 0, 0, -10));
            k.push_back(Across(true, 3, -b3, b3, D[1] / 2, D[1] / 2, 0.45 * D[1], 0));
            k.push_back(Across(true, 4, -b3 - B[4], -b3, c6, c5, c5, -6));
            k.push_back(Across(true, 5, -b3 - B[5], -b3, c3, c4, c4, 6));
            if (decked)  // above the deck, from the flange's edges under it
                k.push_back(Across(true, 6, -flange / 2, flange / 2, top, top, D[1], 24));
            k.push_back(Up(false, 1, 0, D[1], -B[2] / 2, -B[1] / 2, -B[1] / 2, -34));
            if (decked) k.push_back(Up(false, 8, top, D[1], B[1] / 2, B[1] / 2, B[1] / 2, 10));
            k.push_back(Up(false, 2, top - D[2], top, flange / 2, flange / 2, flange / 2, 10));
            k.push_back(
                Up(false, 3, c6, top - D[2], b3 + (web ? 0 : B[4]), flange / 2, flange / 2, 10));
            k.push_back(Up(false, 4, c5, c6, b3, b3 + B[4], b3 + B[4], 6));
            k.push_back(Up(false, 5, c3, c4, b3 + B[5], b3, b3 + B[5], 6));
            k.push_back(Up(false, 6, D[7], c3, B[2] / 2, b3 + (web ? 0 : B[5]), B[2] / 2, 10));
            k.push_back(Up(false, 7, 0, D[7], B[2] / 2, B[2] / 2, B[2] / 2, 10));
            // The radii: the web fillets under the top flange and over the bottom flange, the
            // corners of the top and the bottom flange.
            k.push_back(AtPoints(false, decked ? 9 : 8, KeyKind::Leader, -b3, c6, 0, 0, -22, 14));
            k.push_back(AtPoints(false, decked ? 10 : 9, KeyKind::Leader, -b3, c3, 0, 0, -22, -14));
            k.push_back(AtPoints(true, decked ? 7 : 6, KeyKind::Leader, -flange / 2, top - D[2], 0,
                                 0, -14, 12));
            k.push_back(
                AtPoints(true, decked ? 8 : 7, KeyKind::Leader, -B[2] / 2, D[7], 0, 0, -14, -12));
            break;
        }
        case kGenBoxBeam: {
            const double left = -B[1] / 2;
            k.push_back(Across(true, 1, left, -left, 0, 0, 0, -10));
            k.push_back(Across(true, 2, left, left + B[2], D[1] / 2, D[1] / 2, D[1] / 2, 0));
            k.push_back(Across(true, 3, -left - B[3], -left, D[1] / 2, D[1] / 2, D[1] / 2, 0));
            k.push_back(Across(true, 4, left + B[2], left + B[2] + B[4], D[3] + D[4], D[3],
                               D[3] + D[4], 6));
            k.push_back(Up(false, 1, 0, D[1], left, py(5) == D[1] ? px(5) : left, left, -12));
            k.push_back(Up(false, 2, D[1] - D[2], D[1], 0, 0, 0.25 * B[1], 0));
            k.push_back(Up(false, 3, 0, D[3], 0, 0, 0.25 * B[1], 0));
            k.push_back(Up(false, 4, D[3], D[3] + D[4], left + B[2] + B[4], left + B[2],
                           left + B[2] + B[4], 6));
            break;
        }
        case kGenUBeamA: {
            // Left half: 0 bottom corner, 1 and 2 the web's top, 3 and 4 the ledge, 5 to 7 the
            // inner face, 8 the haunch's foot.
            const double ux = px(1) - px(0), uy = py(1) - py(0), len = std::hypot(ux, uy);
            const double mx = px(0) + ux / 2, my = py(0) + uy / 2;
            // The web's thickness square to its faces, from the middle of the outer face.
            k.push_back(AtPoints(true, 4, KeyKind::Aligned, mx, my, mx + B[4] * uy / len,
                                 my - B[4] * ux / len));
            k.push_back(Across(true, 1, px(0), -px(0), 0, 0, 0, -10));
            k.push_back(Across(true, 2, px(1), px(2), D[1], D[1], D[1], 10));
            k.push_back(Across(true, 3, px(3), px(4), py(3), py(4), py(4), -8));
            k.push_back(Across(true, 5, px(7), px(8), py(7), py(8), py(7), 6));
            k.push_back(Up(false, 1, 0, D[1], px(0), px(1), px(1), -12));
            // The ledge's depths inside the right web, where nothing else is named.
            k.push_back(Up(false, 2, py(3), D[1], -px(4), -px(2), -px(4), -8));
            k.push_back(Up(false, 3, py(5), py(4), -px(5), -px(4), -px(4), -8));
            k.push_back(Up(false, 4, py(6), py(5), -px(6), -px(5), -px(4), -8));
            k.push_back(Up(false, 5, py(8), py(7), px(8), px(7), px(8), 8));
            k.push_back(Up(false, 6, 0, D[6], 0, 0, 0, 0));
            k.push_back(AtPoints(false, 7, KeyKind::Slope, px(0) + 0.25 * ux, py(0) + 0.25 * uy));
            break;
        }
        case kGenUBeamB: {
            // Left half: 0 bottom corner, 1 the chamfer under the overhang, 2 and 3 the
            // overhang's edge, 4 and 5 the flange's inner face, 6 and 7 the haunch.
            const double ux = px(1) - px(0), uy = py(1) - py(0), len = std::hypot(ux, uy);
            const double mx = px(0) + ux / 2, my = py(0) + uy / 2;
            k.push_back(AtPoints(true, 5, KeyKind::Aligned, mx, my, mx + B[5] * uy / len,
                                 my - B[5] * ux / len));
            k.push_back(Across(true, 1, px(3), -px(3), D[1], D[1], D[1], 24));
            k.push_back(Across(true, 2, px(0), -px(0), 0, 0, 0, -10));
            k.push_back(Across(true, 3, px(2), px(1), py(2), py(1), py(1), -8));
            k.push_back(Across(true, 4, px(3), px(4), D[1], D[1], D[1], 10));
            k.push_back(Across(true, 6, px(6), px(7), py(6), py(7), py(6), 6));
            k.push_back(Up(false, 1, 0, D[1], px(0), px(3), px(3), -32));
            k.push_back(Up(false, 2, py(2), D[1], px(2), px(3), px(3), -10));
            k.push_back(Up(false, 3, py(1), py(2), px(1), px(2), px(3), -10));
            k.push_back(Up(false, 4, py(5), D[1], px(5), px(4), px(4), 8));
            k.push_back(Up(false, 5, py(7), py(6), px(7), px(6), px(7), 8));
            k.push_back(Up(false, 6, 0, D[6], 0, 0, 0, 0));
            break;
        }
        case kGenSlab:
            k.push_back(Across(true, 1, -B[1] / 2, B[1] / 2, 0, 0, 0, -10));
            k.push_back(Up(false, 1, 0, D[1], -B[1] / 2, -B[1] / 2, -B[1] / 2, -12));
            break;
        case kGenDoubleTee: {
            const double e = -B[1] / 2 + B[4], h = D[1] - D[2];
            const double lastLeg = e + (std::max(1.0, std::trunc(B[6])) - 1) * B[5];
            k.push_back(Across(true, 1, -B[1] / 2, B[1] / 2, D[1], D[1], D[1], 10));
            k.push_back(NamedAfter(Across(true, 2, e - B[2] / 2, e + B[2] / 2, h, h, h, -6)));
            k.push_back(Across(true, 3, e - B[3] / 2, e + B[3] / 2, 0, 0, 0, -10));
            k.push_back(Across(true, 4, -B[1] / 2, e, h, 0, h, -20));
            k.push_back(Across(true, 5, e, e + B[5], 0, 0, 0, -24));
            k.push_back(Up(false, 1, 0, D[1], lastLeg + B[3] / 2, B[1] / 2, B[1] / 2, 10));
            k.push_back(Up(false, 2, h, D[1], -B[1] / 2, -B[1] / 2, -B[1] / 2, -10));
            break;
        }
        default:
            break;
    }
    return k;
}

/// Where a key drawing puts the section's inches on the picture.
struct KeyPlacement {
    double s = 1;           ///< pixels per inch
    double x0 = 0, y0 = 0;  ///< the pixel of the origin (bottom centre)
    PointD At(double x, double y) const { return {x0 + s * x, y0 - s * y}; }
    Point Pixel(double x, double y) const {
        const PointD p = At(x, y);
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
};

Point Round(PointD p) {
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

/// A line with an arrowhead at each end.
void DimensionLine(DC& dc, PointD a, PointD b) {
    dc.MoveTo(Round(a));
    dc.LineTo(Round(b));
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len < 1) return;
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    const double head = std::min(4.0, len / 3);
    for (const auto& [tip, sign] : {std::pair{a, 1.0}, std::pair{b, -1.0}}) {
        const PointD back{tip.x + sign * ux * head, tip.y + sign * uy * head};
        dc.Polygon({Round(tip), Round({back.x - uy * head / 2, back.y + ux * head / 2}),
                    Round({back.x + uy * head / 2, back.y - ux * head / 2})});
    }
}

/// A name with its centre at `p`.
void NameAt(DC& dc, PointD p, const std::string& name) {
    const Size extent = dc.GetTextExtent(name);
    dc.TextOut({static_cast<int>(std::lround(p.x - extent.cx / 2.0)),
                static_cast<int>(std::lround(p.y - extent.cy / 2.0))},
               name);
}

/// Draws dimension `d` named `name`.
void DrawKeyDimension(DC& dc, const KeyPlacement& place, const KeyDimension& d,
                      const std::string& name) {
    const Size text = dc.GetTextExtent(name);
    constexpr int kOvershoot = 2;  // an extension line runs this far past the dimension line
    switch (d.kind) {
        case KeyKind::Across: {
            const double y = place.At(0, d.at).y - d.px;
            const PointD a{place.At(d.a, 0).x, y}, b{place.At(d.b, 0).x, y};
            for (const auto& [x, fy] : {std::pair{a.x, d.fa}, std::pair{b.x, d.fb}}) {
                const double from = place.At(0, fy).y;
                if (std::fabs(from - y) < 1) continue;
                const double to = y + (y > from ? kOvershoot : -kOvershoot);
                dc.MoveTo(Round({x, from}));
                dc.LineTo(Round({x, to}));
            }
            DimensionLine(dc, a, b);
            // The name over (or under) the middle of the line; a short line inside the section
            // (across a web) has it past its end.
            const bool inside = d.px == 0 && b.x - a.x < text.cx + 6;
            const double ny = d.px < 0 ? y + text.cy / 2.0 + 1 : y - text.cy / 2.0 - 1;
            if (d.name < 0)
                NameAt(dc, {a.x - 3 - text.cx / 2.0, y}, name);
            else if (d.name > 0 || inside)
                NameAt(dc, {b.x + 3 + text.cx / 2.0, y}, name);
            else
                NameAt(dc, {(a.x + b.x) / 2, ny}, name);
            break;
        }
        case KeyKind::Up: {
            const double x = place.At(d.at, 0).x + d.px;
            const PointD a{x, place.At(0, d.a).y}, b{x, place.At(0, d.b).y};
            for (const auto& [y, fx] : {std::pair{a.y, d.fa}, std::pair{b.y, d.fb}}) {
                const double from = place.At(fx, 0).x;
                if (std::fabs(from - x) < 1) continue;
                const double to = x + (x > from ? kOvershoot : -kOvershoot);
                dc.MoveTo(Round({from, y}));
                dc.LineTo(Round({to, y}));
            }
            DimensionLine(dc, a, b);
            // The name beside the line, on the side away from the section.
            const double side = d.px < 0 ? -1 : 1;
            NameAt(dc, {x + side * (text.cx / 2.0 + 2), (a.y + b.y) / 2}, name);
            break;
        }
        case KeyKind::Aligned: {
            const PointD a = place.At(d.x1, d.y1), b = place.At(d.x2, d.y2);
            DimensionLine(dc, a, b);
            NameAt(dc, {b.x + text.cx / 2.0 + 3, b.y - text.cy / 2.0}, name);
            break;
        }
        case KeyKind::Leader: {
            const PointD a = place.At(d.x1, d.y1);
            const PointD b{a.x + d.dx, a.y + d.dy};
            dc.MoveTo(Round(a));
            dc.LineTo(Round(b));
            NameAt(dc,
                   {b.x + (d.dx < 0 ? -1 : 1) * (text.cx / 2.0 + 1),
                    b.y + (d.dy < 0 ? -1 : 1) * (text.cy / 2.0 - 2)},
                   name);
            break;
        }
        case KeyKind::Slope: {
            // A triangle on the outer face: 1 across, the slope's rise up.
            const PointD a = place.At(d.x1, d.y1);
            constexpr int kRun = 6, kRise = 18;
            const PointD corner{a.x - kRun - 4, a.y + 2};
            dc.MoveTo(Round(corner));
            dc.LineTo(Round({corner.x + kRun, corner.y}));
            dc.MoveTo(Round(corner));
            dc.LineTo(Round({corner.x, corner.y - kRise}));
            NameAt(dc, {corner.x + kRun / 2.0, corner.y + text.cy / 2.0 + 1}, "1");
            NameAt(dc, {corner.x - text.cx / 2.0 - 2, corner.y - kRise / 2.0}, name);
            break;
        }
    }
}

}  // namespace

void DrawShapePicture(int genType, bool webFillets, bool flangeFillets, DC& dc) {
    dc.FillSolidRect({0, 0, kShapePictureSize.cx, kShapePictureSize.cy}, kWhite);
    if (genType < 0 || genType >= kGeneratorTypeCount) return;
    const GeneratorInput in = KeyInput(genType, webFillets, flangeFillets);
    const SectionShape shape = BuildSectionShape(in);
    // The section fills the picture less the room its dimension lines and names take.
    const Rect room{48, 40, kShapePictureSize.cx - 46, kShapePictureSize.cy - 40};
    double xmin = 0, xmax = 0, ymax = 0;
    for (int i = 0; i < shape.outlineCount; ++i) {
        xmin = std::min(xmin, shape.outline[i][kPointX]);
        xmax = std::max(xmax, shape.outline[i][kPointX]);
        ymax = std::max(ymax, shape.outline[i][kPointY]);
    }
    if (!(xmax > xmin) || !(ymax > 0)) return;
    KeyPlacement place;
    place.s = std::min(room.Width() / (xmax - xmin), room.Height() / ymax);
    place.x0 = (room.left + room.right) / 2.0 - place.s * (xmin + xmax) / 2;
    place.y0 = (room.top + room.bottom) / 2.0 + place.s * ymax / 2;

    const Pen oldPen = dc.SelectPen(drawing::kInkPen);
    const Brush oldBrush = dc.SelectBrush(drawing::kWhiteBrush);
    auto chain = [&](int count, const double(*points)[kPointValueCount]) {
        for (int i = 0; i + 1 < count; ++i) {
            dc.MoveTo(place.Pixel(points[i][kPointX], points[i][kPointY]));
            dc.LineTo(place.Pixel(points[i + 1][kPointX], points[i + 1][kPointY]));
        }
    };
    chain(shape.outlineCount, shape.outline);
    chain(shape.voidCount, shape.voidOutline);
    for (int i = 0; i < std::clamp(shape.circleCount, 0, kMaxCircularVoids); ++i) {
        const double* c = shape.circles[i];
        const Point a =
            place.Pixel(c[kVoidCentreX] - c[kVoidRadius], c[kVoidCentreY] + c[kVoidRadius]);
        const Point b =
            place.Pixel(c[kVoidCentreX] + c[kVoidRadius], c[kVoidCentreY] - c[kVoidRadius]);
        dc.Ellipse({a.x, a.y, b.x, b.y});
    }

    // The dimensions the grid lists, each under the name its row has.
    dc.SelectPen(Pen{PenStyle::Solid, 0, kDimensionBlue});
    dc.SelectBrush(Brush{BrushStyle::Solid, kDimensionBlue});
    dc.SelectFont(Font{"Arial", -10});
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColour(kDimensionBlue);
    const std::vector<KeyDimension> dimensions = KeyDimensions(in, shape);
    for (const DimensionRow& row : DimensionRows(genType, webFillets, flangeFillets)) {
        for (const KeyDimension& d : dimensions) {
            if (d.width == row.width && d.slot == row.slot)
                DrawKeyDimension(dc, place, d, row.label);
        }
    }
    if (genType == kGenSlab && shape.circleCount > 0) {
        // The voids' frame: x across and y up from the bottom centre, and a radius.
        const Point o = place.Pixel(0, 0);
        DimensionLine(dc, {o.x + 0.0, o.y - 0.0}, {o.x + 18.0, o.y + 0.0});
        DimensionLine(dc, {o.x + 0.0, o.y + 0.0}, {o.x + 0.0, o.y - 18.0});
        NameAt(dc, {o.x + 24.0, o.y + 0.0}, "x");
        NameAt(dc, {o.x + 0.0, o.y - 24.0}, "y");
        const double* c = shape.circles[shape.circleCount - 1];
        const PointD centre = place.At(c[kVoidCentreX], c[kVoidCentreY]);
        const double r = place.s * c[kVoidRadius];
        DimensionLine(dc, centre, {centre.x + r * 0.7071, centre.y - r * 0.7071});
        NameAt(dc, {centre.x + r * 0.7071 + 6, centre.y - r * 0.7071 - 6}, "R");
    }
    if (genType == kGenDoubleTee)
        NameAt(dc, {kShapePictureSize.cx / 2.0, kShapePictureSize.cy - 8.0}, "B6 = no. of legs");
    dc.SelectPen(oldPen);
    dc.SelectBrush(oldBrush);
}

const DialogTemplate& CSectionPropGenDlg::Template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.id = IDD_SECTION_GENERATOR;
        d.caption = "Generate Section Properties";
        d.size = {446, 240};
        d.controls = {
            MakeControl(ControlKind::Label, kIdStatic, "Section &Type:", 7, 9, 50, 9),
            MakeControl(ControlKind::ComboBox, IDC_GEN_TYPE, "", 59, 7, 100, 100),
            MakeControl(ControlKind::CheckBox, IDC_GEN_WEB_FILLETS, "Include Curved &Web Fillets",
                        7, 24, 120, 10),
            MakeControl(ControlKind::CheckBox, IDC_GEN_FLANGE_FILLETS,
                        "Include Curved &Flange Fillets", 7, 36, 120, 10),
            MakeControl(ControlKind::Custom, IDC_GEN_DIMENSION_GRID, "MFCGridCtrl", 7, 50, 92, 130),
            MakeControl(ControlKind::Label, kIdStatic, "No. Voids:", 105, 52, 36, 9),
            MakeControl(ControlKind::Edit, IDC_GEN_CIRCLE_COUNT, "", 143, 50, 20, 12, kStyleNumber),
            MakeControl(ControlKind::Spin, IDC_GEN_CIRCLE_SPIN, "", 163, 50, 10, 12),
            MakeControl(ControlKind::Custom, IDC_GEN_CIRCLE_GRID, "MFCGridCtrl", 105, 66, 78, 92),
            MakeControl(ControlKind::Picture, IDC_GEN_SHAPE_PICTURE, "", 189, 7, 167, 152),
            MakeControl(ControlKind::PushButton, IDC_GEN_GENERATE, "&Generate Properties", 7, 186,
                        82, 14),
            MakeControl(ControlKind::GroupBox, kIdStatic, "Summary Section Properties", 105, 164,
                        251, 69),
            MakeControl(ControlKind::Label, IDC_GEN_HEIGHT_LABEL, "Height,in:", 111, 178, 40, 9),
            MakeControl(ControlKind::Edit, IDC_GEN_HEIGHT, "", 153, 176, 75, 12),
            MakeControl(ControlKind::Label, IDC_GEN_CG_LABEL, "cg,in:", 111, 194, 40, 9),
            MakeControl(ControlKind::Edit, IDC_GEN_CG, "", 153, 192, 75, 12),
            MakeControl(ControlKind::Label, IDC_GEN_AREA_LABEL, "Area,in2:", 111, 210, 40, 9),
            MakeControl(ControlKind::Edit, IDC_GEN_AREA, "", 153, 208, 75, 12),
            MakeControl(ControlKind::Label, IDC_GEN_IXX_LABEL, "Ix'x',in4:", 234, 178, 38, 9),
            MakeControl(ControlKind::Edit, IDC_GEN_IXX, "", 274, 176, 76, 12),
            MakeControl(ControlKind::Label, IDC_GEN_J_LABEL, "J,in4", 234, 194, 38, 9),
            MakeControl(ControlKind::Edit, IDC_GEN_J, "", 274, 192, 76, 12),
            MakeControl(ControlKind::SunkenFrame, IDC_GEN_SKETCH, "", 362, 7, 77, 152,
                        kStyleOwnerDraw),
            MakeControl(ControlKind::PushButton, IDC_GEN_COORDINATE_LIST, "&Coordinate List...",
                        362, 164, 77, 14),
            MakeControl(ControlKind::DefPushButton, kIdOk, "OK", 362, 200, 77, 14, kStyleGroup),
            MakeControl(ControlKind::PushButton, kIdCancel, "Cancel", 362, 219, 77, 14),
        };
        return d;
    }();
    return t;
}

CSectionPropGenDlg::CSectionPropGenDlg() : Dialog(Template()) {
    m_commands.On(IDC_GEN_GENERATE, [this] { OnGenerateProperties(); });
    m_commands.On(IDC_GEN_COORDINATE_LIST, [this] { OnCoordinateList(); });
    m_commands.On(IDC_GEN_WEB_FILLETS,
                  [this] { OnFillets(m_bCurvedWebFillets, IDC_GEN_WEB_FILLETS); });
    m_commands.On(IDC_GEN_FLANGE_FILLETS,
                  [this] { OnFillets(m_bCurvedFlangeFillets, IDC_GEN_FLANGE_FILLETS); });
    OnNotify(Notification::SelChange, IDC_GEN_TYPE, [this] { OnSelChangeSectionType(); });
    OnSpin(IDC_GEN_CIRCLE_SPIN,
           [this](int pos, int delta) { return OnCircleCountSpin(pos, delta); });
    NameCountBox(IDC_GEN_CIRCLE_SPIN, decl::kCircularVoids);
}

std::span<const SectionPropGenField> CSectionPropGenDlg::Fields() {
    using D = CSectionPropGenDlg;
    // The summary is what "Generate Properties" gives, handed back as it stands: any value a
    // section file can carry, so that a section not generated yet (all 0) comes back as it went
    // in; Section Properties holds it to the section's ranges. A typed count beyond the
    // circles the dialog takes (CircleCounts) is refused before any grid is read.
    const auto length = [](const D&) { return NotNegative(Quantity::Dimension); };
    const auto property = [](const D&) { return NotNegative(Quantity::Section); };
    static const SectionPropGenField fields[] = {
        {IDC_GEN_HEIGHT, &decl::kSectionHeight, &D::m_dHeight, {}, nullptr, length},
        {IDC_GEN_CG, &decl::kSectionCentroid, &D::m_dCentroid, {}, nullptr, length},
        {IDC_GEN_AREA, &decl::kSectionArea, &D::m_dArea, {}, nullptr, property},
        {IDC_GEN_IXX, &decl::kSectionInertia, &D::m_dInertia, {}, nullptr, property},
        {IDC_GEN_J, &decl::kTorsionConstant, &D::m_dTorsionConstant, {}, nullptr, property},
        {IDC_GEN_CIRCLE_COUNT,
         &decl::kCircularVoids,
         &D::m_nCircularVoidCount,
         {},
         nullptr,
         [](const D& d) { return d.CircleCounts(); }},
    };
    return fields;
}

NumberRange CSectionPropGenDlg::CircleCounts() const {
    return CountsTaken(kDialogCircularVoids, m_nOpenedCircles);
}

void CSectionPropGenDlg::DoDataExchange(DataExchange& dx) {
    ExchangeFields(dx, *this, Fields(), Metric());
}

bool CSectionPropGenDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    if (Metric()) {
        SetDlgItemText(IDC_GEN_HEIGHT_LABEL, "Height,m:");
        SetDlgItemText(IDC_GEN_CG_LABEL, "cg,m:");
        SetDlgItemText(IDC_GEN_AREA_LABEL, "Area,m2:");
        SetDlgItemText(IDC_GEN_IXX_LABEL, "MI,m4");
        SetDlgItemText(IDC_GEN_J_LABEL, "J,m4:");
    }
    // A section with more circular voids than a slab is generated with (a file holds up to the
    // array) shows them all, and keeps them through OK.
    m_nCircularVoidCount = std::clamp(m_nCircularVoidCount, 0, kMaxCircularVoids);
    m_nOpenedCircles = m_nCircularVoidCount;
    ResetContent(IDC_GEN_TYPE);
    for (const char* name : kGeneratorTypeNames) AddString(IDC_GEN_TYPE, name);
    bool fillets = false;
    m_nGenType = GeneratorTypeOfCode(m_nSectionType, fillets);
    EnableFilletBoxes(fillets);
    SetCurSel(IDC_GEN_TYPE, m_nGenType);

    m_gridDimensions.Attach(CreateControlWindow(IDC_GEN_DIMENSION_GRID, m_gridDimensions),
                            IDC_GEN_DIMENSION_GRID);
    m_gridDimensions.SetOwner(this);
    CheckCells(m_gridDimensions, [this] { return DimensionRules(); });
    m_gridDimensions.SetRowCount(2);
    m_gridDimensions.SetColumnCount(2);
    m_gridDimensions.SetFixedRowCount(1);
    m_gridDimensions.SetFixedColumnCount(1);
    m_gridDimensions.m_bAllowDragDrop = true;
    m_gridDimensions.SetColumnWidth(0, 40);
    m_gridDimensions.SetColumnWidth(1, 65);
    m_gridDimensions.FitColumnsToWidth(true);
    m_gridDimensions.SetCellText(0, 0, "Dim");
    m_gridDimensions.SetCellText(0, 1, Metric() ? "Val,m" : "Val,in");

    m_gridCircularVoids.Attach(CreateControlWindow(IDC_GEN_CIRCLE_GRID, m_gridCircularVoids),
                               IDC_GEN_CIRCLE_GRID);
    m_gridCircularVoids.SetOwner(this);
    CheckCells(m_gridCircularVoids, [this] { return CircleRules(); });
    m_gridCircularVoids.SetRowCount(1);
    m_gridCircularVoids.SetColumnCount(3);
    m_gridCircularVoids.SetFixedRowCount(1);
    m_gridCircularVoids.m_bAllowDragDrop = true;
    for (int c = 0; c < 3; ++c) m_gridCircularVoids.SetColumnWidth(c, 40);
    m_gridCircularVoids.FitColumnsToWidth(true);
    const char* headings[2][3] = {{"x,in", "y,in", "R,in"}, {"x,m", "y,m", "R,m"}};
    for (int c = 0; c < 3; ++c) m_gridCircularVoids.SetCellText(0, c, headings[Metric()][c]);

    SetSpinRange(IDC_GEN_CIRCLE_SPIN, 0, static_cast<int>(CircleCounts().max));
    SetSpinPos(IDC_GEN_CIRCLE_SPIN, m_nCircularVoidCount);
    CheckDlgButton(IDC_GEN_WEB_FILLETS, m_bCurvedWebFillets != 0);
    CheckDlgButton(IDC_GEN_FLANGE_FILLETS, m_bCurvedFlangeFillets != 0);
    // Opening generates nothing: the outline and the summary are those handed in.
    FillDimensionGrid(m_nGenType);
    return true;
}

GridCellRules CSectionPropGenDlg::DimensionRules() const {
    // Every dimension, slope or count of the types is a number of 0 or more within what any
    // girder section measures; each row is named as the key drawing names it ("D7").
    GridCellRules rules;
    rules.cells = {{1, "value", DimensionRange(m_nUnits), kInchesAsMetres.Name(Metric())}};
    rules.cellName = [this](int row, const GridCellRange&) {
        return m_gridDimensions.GetCellText(row, 0);
    };
    return rules;
}

GridCellRules CSectionPropGenDlg::CircleRules() const {
    // The voids the section keeps (Section Coordinates' circular voids), headed as the key
    // drawing names them.
    GridCellRules rules;
    rules.rowName = "Void";
    rules.cells = {GridCellRange::Of(0, decl::kCoordinateX, Metric(), "x"),
                   GridCellRange::Of(1, decl::kCoordinateY, Metric(), "y"),
                   GridCellRange::Of(2, decl::kCircleRadius, Metric())};
    return rules;
}

void CSectionPropGenDlg::EnableFilletBoxes(bool enabled) {
    EnableItem(IDC_GEN_WEB_FILLETS, enabled);
    EnableItem(IDC_GEN_FLANGE_FILLETS, enabled);
}

void CSectionPropGenDlg::WriteCircleRows() {
    const char* format = Metric() ? "%8.4f" : "%6.2f";
    const int count = m_nGenType == kGenSlab ? m_nCircularVoidCount : 0;
    m_gridCircularVoids.SetRowCount(count + 1);
    for (int k = 0; k < count; ++k)
        for (int c = 0; c < kCircularVoidValueCount; ++c)
            m_gridCircularVoids.SetCellText(k + 1, c, FormatValue(format, m_adCircularVoid[k][c]));
}

void CSectionPropGenDlg::FillDimensionGrid(int genType) {
    const char* format = Metric() ? "%8.4f" : "%6.2f";
    if (genType >= 0 && genType < kGeneratorTypeCount) {
        const bool web = m_bCurvedWebFillets != 0, flange = m_bCurvedFlangeFillets != 0;
        if (FindToolkit())
            SetItemBitmap(IDC_GEN_SHAPE_PICTURE,
                          GetToolkit().RenderBitmap(kShapePictureSize, [=](DC& dc) {
                              DrawShapePicture(genType, web, flange, dc);
                          }));
        const std::vector<DimensionRow> rows = DimensionRows(genType, web, flange);
        m_gridDimensions.SetRowCount(static_cast<int>(rows.size()) + 1);
        m_gridDimensions.SetColumnCount(2);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DimensionRow& row = rows[i];
            const double value = row.width ? m_adGenWidth[row.slot] : m_adGenDepth[row.slot];
            const bool legs = genType == kGenDoubleTee && row.width && row.slot == 6;
            m_gridDimensions.SetCellText(static_cast<int>(i) + 1, 0, row.label);
            m_gridDimensions.SetCellText(static_cast<int>(i) + 1, 1,
                                         FormatValue(legs ? "%3.0f" : format, value));
        }
        // The rows may have brought a scroll bar: the columns fit the width left.
        m_gridDimensions.FitColumnsToWidth(true);
        m_gridCircularVoids.SetRowCount(1);
        if (genType == kGenSlab) WriteCircleRows();
    }
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

void CSectionPropGenDlg::ReadDimensionGrid() {
    // Each cell as it stands: one not edited keeps its dimension to the last bit (the grid shows
    // two decimals, four in metres), one typed is taken as typed. What makes no section is the
    // generation's to refuse, naming the dimension; nothing is moved to another value here.
    const char* format = Metric() ? "%8.4f" : "%6.2f";
    const bool web = m_bCurvedWebFillets != 0, flange = m_bCurvedFlangeFillets != 0;
    const std::vector<DimensionRow> rows = DimensionRows(m_nGenType, web, flange);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DimensionRow& row = rows[i];
        const int r = static_cast<int>(i) + 1;
        double& value = (row.width ? m_adGenWidth : m_adGenDepth)[row.slot];
        const bool legs = m_nGenType == kGenDoubleTee && row.width && row.slot == 6;
        if (r < m_gridDimensions.GetRowCount())
            value = CellValue(m_gridDimensions, r, 1, legs ? "%3.0f" : format, value);
    }
    if (m_nGenType == kGenSlab) {
        for (int k = 0; k < m_nCircularVoidCount && k + 1 < m_gridCircularVoids.GetRowCount(); ++k)
            for (int c = 0; c < kCircularVoidValueCount; ++c)
                m_adCircularVoid[k][c] =
                    CellValue(m_gridCircularVoids, k + 1, c, format, m_adCircularVoid[k][c]);
    }
}

void CSectionPropGenDlg::OnGenerateProperties() {
    if (!UpdateData(true)) return;
    ReadDimensionGrid();
    if (m_nGenType < 0 || m_nGenType >= kGeneratorTypeCount) return;
    GeneratorInput in;
    in.type = m_nGenType;
    std::copy(std::begin(m_adGenWidth), std::end(m_adGenWidth), in.widths);
    std::copy(std::begin(m_adGenDepth), std::end(m_adGenDepth), in.depths);
    in.curvedWebFillets = m_bCurvedWebFillets;
    in.curvedFlangeFillets = m_bCurvedFlangeFillets;
    in.units = Metric() ? kUnitsMetric : kUnitsUS;
    in.circularVoidCount = m_nGenType == kGenSlab ? m_nCircularVoidCount : 0;
    for (int k = 0; k < in.circularVoidCount; ++k)
        for (int c = 0; c < kCircularVoidValueCount; ++c)
            in.circularVoids[k][c] = m_adCircularVoid[k][c];
    const Generation g = GenerateSection(in);
    if (!g.Ok()) {
        // Dimensions that make no section leave the last generation as it was.
        ShowRefusal(g);
        return;
    }
    const SectionShape& s = g.section.shape;
    m_nSectionType = s.sectionType;
    m_nOutlinePointCount = s.outlineCount;
    m_nVoidPointCount = s.voidCount;
    m_nCircularVoidCount = s.circleCount;
    std::copy(&s.outline[0][0], &s.outline[0][0] + kMaxOutlinePoints * kPointValueCount,
              &m_adOutline[0][0]);
    std::copy(&s.voidOutline[0][0], &s.voidOutline[0][0] + kMaxOutlinePoints * kPointValueCount,
              &m_adVoidOutline[0][0]);
    std::copy(&s.circles[0][0], &s.circles[0][0] + kMaxCircularVoids * kCircularVoidValueCount,
              &m_adCircularVoid[0][0]);
    m_dHeight = s.height;
    m_dTopFlangeThickness = s.topFlangeThickness;
    m_dTopFlangeWidth = s.topFlangeWidth;
    m_dWebWidth = s.webWidth;
    m_dBottomFlangeWidth = s.bottomFlangeWidth;
    m_dBottomFlangeThickness = s.bottomFlangeThickness;
    m_dBwo = s.bwo;
    m_nWebCount = s.webCount;
    m_dWebLocation = s.webLocation;
    const OutlineSectionProperties& p = g.section.properties;
    m_dArea = p.area;
    m_dCentroid = p.centroid;
    m_dInertia = p.inertia;
    m_dVolumeToSurface = p.volumeToSurface;
    m_dInertiaY = p.inertiaY;
    m_dTorsionConstant = g.section.torsionConstant;
    const SectionStrandTemplate& t = g.section.strandTemplate;
    m_nTemplateRowCount = t.rowCount;
    m_nTemplateColumnCount = t.columnCount;
    m_nTemplateLayout = t.layout;
    std::copy(&t.values[0][0], &t.values[0][0] + kMaxPatternRows * kMaxPatternColumns,
              &m_adStrandTemplate[0][0]);
    SetSpinPos(IDC_GEN_CIRCLE_SPIN, m_nCircularVoidCount);
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

void CSectionPropGenDlg::ShowRefusal(const Generation& g) {
    std::optional<GridCellRefusal> cell;
    int gridId = IDC_GEN_DIMENSION_GRID;
    CGridCtrl* grid = &m_gridDimensions;
    if (!g.dimension.empty()) {
        for (int r = 1; r < m_gridDimensions.GetRowCount(); ++r) {
            if (m_gridDimensions.GetCellText(r, 0) == g.dimension) cell = {r, 1, g.error};
        }
    } else if (g.circularVoid >= 0 && g.circularVoid + 1 < m_gridCircularVoids.GetRowCount()) {
        gridId = IDC_GEN_CIRCLE_GRID;
        grid = &m_gridCircularVoids;
        cell = {g.circularVoid + 1, 0, g.error};
    }
    if (ShowCellRefusal(*this, gridId, *grid, cell)) return;
    MessageBox(g.error, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
    if (g.voidCount) GotoDlgCtrl(IDC_GEN_CIRCLE_COUNT);
}

void CSectionPropGenDlg::OnSelChangeSectionType() {
    const int index = GetCurSel(IDC_GEN_TYPE);
    if (index < 0) return;
    m_nGenType = index;
    // A new type starts from its own defaults: what was entered for the last one is dropped.
    const GeneratorInput in = DefaultGeneratorInput(m_nGenType, Metric() ? kUnitsMetric : kUnitsUS);
    std::copy(std::begin(in.widths), std::end(in.widths), m_adGenWidth);
    std::copy(std::begin(in.depths), std::end(in.depths), m_adGenDepth);
    if (m_nGenType == kGenSlab) {
        m_nCircularVoidCount = in.circularVoidCount;
        for (int k = 0; k < in.circularVoidCount; ++k)
            for (int c = 0; c < kCircularVoidValueCount; ++c)
                m_adCircularVoid[k][c] = in.circularVoids[k][c];
        SetSpinPos(IDC_GEN_CIRCLE_SPIN, m_nCircularVoidCount);
    }
    m_nSectionType = SectionTypeOfGenerator(m_nGenType);
    EnableFilletBoxes(HasFillets(m_nGenType));
    FillDimensionGrid(m_nGenType);
    OnGenerateProperties();
}

void CSectionPropGenDlg::OnFillets(int& option, int checkId) {
    option = !option;
    CheckDlgButton(checkId, option != 0);
    if (!HasFillets(m_nGenType)) return;
    FillDimensionGrid(m_nGenType);
    OnGenerateProperties();
}

bool CSectionPropGenDlg::OnCircleCountSpin(int pos, int delta) {
    const int count = pos + delta;
    if (count < 0 || count > static_cast<int>(CircleCounts().max)) return false;
    // Each step up zeroes the slot after its new last circle (none after the array's last).
    if (delta > 0) {
        for (int slot = std::max(m_nCircularVoidCount, 0) + 1;
             slot <= std::min(count, kMaxCircularVoids - 1); ++slot)
            std::fill_n(m_adCircularVoid[slot], kCircularVoidValueCount, 0.0);
    }
    m_nCircularVoidCount = count;
    UpdateData(false);
    const char* format = "%6.2f";
    m_gridCircularVoids.SetRowCount(count + 1);
    for (int k = 0; k < count; ++k)
        for (int c = 0; c < kCircularVoidValueCount; ++c)
            m_gridCircularVoids.SetCellText(
                k + 1, c, FormatValue(Metric() ? "%8.4f" : format, m_adCircularVoid[k][c]));
    InvalidateItem(kIdStatic);
    return true;
}

void CSectionPropGenDlg::OnCoordinateList() {
    if (!UpdateData(true)) return;
    CSectionCoordsDlg coords;
    coords.m_nUnits = m_nUnits;
    SetCoordinates(coords, *this, 1.0);
    CopyGrossProperties(coords, *this);
    coords.m_nSectionType = m_nSectionType;
    if (coords.DoModal() != kIdOk) return;
    GetCoordinates(coords, *this, 1.0);
    CopyGrossProperties(*this, coords);
    UpdateData(false);
    InvalidateItem(kIdStatic);
}

void CSectionPropGenDlg::OnOK() {
    if (!UpdateData(true)) return;
    ReadDimensionGrid();
    EndDialog(kIdOk);
}

void CSectionPropGenDlg::OnDrawItem(int id, DC& dc, Size clientSize) {
    if (id != IDC_GEN_SKETCH) return;
    DrawSectionSketch(dc, clientSize, SketchOf(*this, Metric() ? kInToM : 1.0));  // one inch
}

}  // namespace kordel
