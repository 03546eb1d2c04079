// The seven parametric section types: the outline builders (by halves for the symmetric types,
// with curved fillets for the I-girder family), the torsion constant and the default strand
// template. The dimension checks are in section_generator_checks.cpp.
#include "libraries/section_generator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "document/agreement_rules.h"
#include "document/field_ranges.h"
#include "document/field_units.h"
#include "document/model_section.h"
#include "libraries/section_generator_shared.h"

namespace kordel {

using namespace section_generator_detail;

namespace {

// ---- Fillets ----------------------------------------------------------------------------------

/// One corner Q of the left half that a fillet may replace: it joins a vertical edge and a
/// sloped edge whose far end is F.
struct FilletCorner {
    Pt q;
    Pt f;
    double rise;
    double run;
    bool upper;           ///< an upper corner: the slope angle is |atan(rise / run)|
    double verticalStep;  ///< +1 when the tangent point on the vertical edge lies above Q
    double dxSign;        ///< direction from F towards Q: (dxSign cos a, dySign sin a)
    double dySign;
    double centreSide;  ///< +1 when F lies right of Q: the centre is R right of that point
    bool tvFirst;       ///< the vertical edge's tangent point comes first in outline order,
                        ///< and the sloped edge follows the corner
};

/// Appends the corner, or with R > 0 its fillet: the first tangent point, the first n - 1 arc
/// points and the second tangent point, n + 1 points in place of one.
void AddFillet(std::vector<Pt>& half, const FilletCorner& c, double R) {
    if (!(R > 0.0)) {
        half.push_back(c.q);
        return;
    }
    double a = std::atan(c.rise / c.run);  // slope angle of the sloped edge, rad
    if (c.upper) a = std::fabs(a);
    const double beta = kFilletRightAngle + a;  // interior angle, rad
    const double t = R / std::tan(beta / 2.0);  // tangent length
    const Pt tv{c.q.x, c.q.y + c.verticalStep * t};
    const double length = std::sqrt(c.rise * c.rise + c.run * c.run);
    const double fromF = length - t;
    Pt ts{};
    if (fromF > 0.0) {
        ts = {c.f.x + fromF * c.dxSign * std::cos(a), c.f.y + fromF * c.dySign * std::sin(a)};
    } else {
        // The edge is shorter than the tangent length: the tangent point falls back to its end.
        ts = c.tvFirst ? c.f : half.back();
    }
    const Pt centre{tv.x + c.centreSide * R, tv.y};
    const double theta = 2.0 * (kFilletRightAngle - beta / 2.0);  // sweep, rad
    const Pt s = c.tvFirst ? tv : ts;
    const Pt e = c.tvFirst ? ts : tv;
    double arc[kArcPointCount][kPointValueCount];
    ComputeArcPoints(R, theta, centre.x, centre.y, kArcPointCount, s.x, s.y, e.x, e.y, arc);
    half.push_back(s);
    for (int k = 0; k + 1 < kArcPointCount; ++k) half.push_back({arc[k][kPointX], arc[k][kPointY]});
    half.push_back(e);
}

// ---- Builders -----------------------------------------------------------------------------------

/// Writes `points` as the outline.
void SetOutline(SectionShape& s, const std::vector<Pt>& points) {
    s.outlineCount = std::min(static_cast<int>(points.size()), kMaxOutlinePoints);
    for (int i = 0; i < s.outlineCount; ++i) {
        s.outline[i][kPointX] = points[static_cast<std::size_t>(i)].x;
        s.outline[i][kPointY] = points[static_cast<std::size_t>(i)].y;
    }
}

/// The left half, then its mirror image in reverse order, then the first point again.
void SetMirroredOutline(SectionShape& s, const std::vector<Pt>& half) {
    std::vector<Pt> all = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it) all.push_back({-it->x, it->y});
    if (!half.empty()) all.push_back(half.front());
    SetOutline(s, all);
}

/// The I-girder and, under a deck, the decked bulb-tee: the left half by fillet mode.
void BuildIGirderFamily(const GeneratorInput& in, SectionShape& s) {
    const bool decked = in.type == kGenDeckedBulbTee;
    const IGirderSlots& slot = decked ? kDeckedSlots : kIGirderSlots;
    const double b1 = Value(in, slot.flangeWidth);  // the girder's top flange width
    const double b2 = in.widths[2], b3 = in.widths[3], b4 = in.widths[4], b5 = in.widths[5];
    const double d1 = in.depths[1], d2 = in.depths[2], d3 = in.depths[3], d4 = in.depths[4];
    const double d5 = in.depths[5], d6 = in.depths[6], d7 = in.depths[7];
    const double top = decked ? d1 - in.depths[8] : d1;  // top of the girder's flange

    const Pt c1{-b2 / 2, 0};
    const Pt c2{-b2 / 2, d7};
    const Pt c3{-b3 / 2 - b5, d7 + d6};
    const Pt c4{-b3 / 2, d7 + d6 + d5};
    const Pt c5{-b3 / 2, top - d2 - d3 - d4};
    const Pt c6{-b3 / 2 - b4, top - d2 - d3};
    const Pt c7{-b1 / 2, top - d2};
    const Pt c8{-b1 / 2, top};
    const Pt w1{-b3 / 2, d7 + d6};
    const Pt w2{-b3 / 2, top - d2 - d3};

    const FilletMode mode = ModeOf(in);
    const bool web = mode == FilletMode::WebOnly || mode == FilletMode::Both;
    const bool flange = mode == FilletMode::FlangeOnly || mode == FilletMode::Both;
    const double bottomRun = web ? b2 / 2 - b3 / 2 : b2 / 2 - b3 / 2 - b5;
    const double topRun = web ? b1 / 2 - b3 / 2 : b1 / 2 - b3 / 2 - b4;
    const FilletCorner bottomFlange{c2, web ? w1 : c3, d6, bottomRun, false, -1, -1, -1, +1, true};
    const FilletCorner bottomWeb{w1, c2, d6, b2 / 2 - b3 / 2, false, +1, +1, +1, -1, false};
    const FilletCorner topWeb{w2, c7, d3, b1 / 2 - b3 / 2, true, -1, +1, -1, -1, true};
    const FilletCorner topFlange{c7, web ? w2 : c6, d3, topRun, true, +1, -1, +1, +1, false};
    const double noRadius = 0.0;

    std::vector<Pt> half{c1};
    AddFillet(half, bottomFlange, flange ? Value(in, slot.bottomFlangeRadius) : noRadius);
    if (web) {
        AddFillet(half, bottomWeb, Value(in, slot.bottomWebRadius));
        AddFillet(half, topWeb, Value(in, slot.topWebRadius));
    } else {
        half.insert(half.end(), {c3, c4, c5, c6});
    }
    AddFillet(half, topFlange, flange ? Value(in, slot.topFlangeRadius) : noRadius);
    half.push_back(c8);
    if (decked) {
        half.push_back({-in.widths[1] / 2, top});  // underside of the deck
        half.push_back({-in.widths[1] / 2, d1});
    }
    SetMirroredOutline(s, half);

    s.height = d1;
    s.topFlangeThickness = d2;
    s.topFlangeWidth = b1;
    s.webWidth = b3;
    s.bottomFlangeWidth = b2;
    s.bottomFlangeThickness = d7;
    s.bwo = b3;
    s.webCount = 1;
    s.webLocation = 0;
}

void BuildBoxBeam(const GeneratorInput& in, SectionShape& s) {
    const double b1 = in.widths[1], b2 = in.widths[2], b3 = in.widths[3], b4 = in.widths[4];
    const double d1 = in.depths[1], d2 = in.depths[2], d3 = in.depths[3], d4 = in.depths[4];
    const ShearKeyDimensions key = KeyInUnits(kBoxShearKey, in.units);
    const double u = static_cast<double>(key.upper), l = static_cast<double>(key.lower);
    const double r = static_cast<double>(key.recess), k = static_cast<double>(key.setback);
    const double x = b1 / 2;
    SetOutline(s, {{-x, 0},
                   {-x, d1 - (u + l)},
                   {-x + r, d1 - (u + l) + r},
                   {-x + r, d1 - u - k},
                   {-x + k, d1 - l},
                   {-x + k, d1},
                   {x - k, d1},
                   {x - k, d1 - l},
                   {x - r, d1 - l - k},
                   {x - r, d1 - (u + l) + r},
                   {x, d1 - (u + l)},
                   {x, 0},
                   {-x, 0}});
    const std::vector<Pt> hole = {
        {-x + b2 + b4, d3},      {-x + b2, d3 + d4},     {-x + b2, d1 - d2 - d4},
        {-x + b2 + b4, d1 - d2}, {x - b2 - b4, d1 - d2}, {x - b2, d1 - d2 - d4},
        {x - b2, d3 + d4},       {x - b2 - b4, d3},      {-x + b2 + b4, d3}};
    s.voidCount = static_cast<int>(hole.size());
    for (int i = 0; i < s.voidCount; ++i) {
        s.voidOutline[i][kPointX] = hole[static_cast<std::size_t>(i)].x;
        s.voidOutline[i][kPointY] = hole[static_cast<std::size_t>(i)].y;
    }

    s.height = d1;
    s.topFlangeThickness = d2;
    s.topFlangeWidth = b1;
    s.webWidth = b2;
    s.bottomFlangeWidth = b1;
    s.bottomFlangeThickness = d3;
    s.bwo = b1 - b2 / 2 - b3 / 2;
    s.webCount = 2;
    s.webLocation = b1 / 2 - s.webWidth / 2;
}

/// Horizontal width of a U-beam Type A web of thickness B4 square to faces of slope D7.
double UBeamAWebWidth(const GeneratorInput& in) {
    const double b4 = in.widths[4];
    return std::sqrt(b4 * b4 + (b4 / in.depths[7]) * (b4 / in.depths[7]));
}

void BuildUBeamA(const GeneratorInput& in, SectionShape& s) {
    const double b1 = in.widths[1], b2 = in.widths[2], b3 = in.widths[3], b4 = in.widths[4];
    const double b5 = in.widths[5];
    const double d1 = in.depths[1], d2 = in.depths[2], d3 = in.depths[3], d4 = in.depths[4];
    const double d5 = in.depths[5], d6 = in.depths[6], slope = in.depths[7];
    const double w = UBeamAWebWidth(in);
    Pt p[9];
    p[0] = {-b1 / 2, 0};
    p[1] = {p[0].x - d1 / slope, d1};
    p[2] = {p[1].x + b2, d1};
    p[3] = {p[2].x, d1 - d2};
    p[4] = {p[2].x + b3, d1 - d2};
    p[5] = {p[4].x, d1 - d2 - d3};
    p[6] = {p[1].x + w + (d2 + d3 + d4) / slope, d1 - (d2 + d3 + d4)};
    p[7] = {p[6].x + (d1 - d2 - d3 - d4 - d5 - d6) / slope, d5 + d6};
    p[8] = {p[7].x + b5, d6};
    SetMirroredOutline(s, std::vector<Pt>(std::begin(p), std::end(p)));

    s.height = d1;
    s.topFlangeThickness = d2;
    s.topFlangeWidth = 2 * b2;
    s.webWidth = b4;
    s.bottomFlangeWidth = b1;
    s.bottomFlangeThickness = d6;
    s.bwo = 2 * d1 / slope + b1;
    s.webCount = 2;
    s.webLocation = b1 / 2 - w / 2;
}

void BuildUBeamB(const GeneratorInput& in, SectionShape& s) {
    const double b1 = in.widths[1], b2 = in.widths[2], b3 = in.widths[3], b4 = in.widths[4];
    const double b5 = in.widths[5], b6 = in.widths[6];
    const double d1 = in.depths[1], d2 = in.depths[2], d3 = in.depths[3], d4 = in.depths[4];
    const double d5 = in.depths[5], d6 = in.depths[6];
    const double m = (d1 - d2 - d3) / (b1 / 2 - b2 / 2 - b3);  // slope of the webs, rise per run
    Pt p[8];
    p[0] = {-b2 / 2, 0};
    p[1] = {-b1 / 2 + b3, d1 - d2 - d3};
    p[2] = {-b1 / 2, d1 - d2};
    p[3] = {-b1 / 2, d1};
    p[4] = {-b1 / 2 + b4, d1};
    p[5] = {p[4].x, d1 - d4};
    p[6] = {p[5].x + (d1 - d4 - d5 - d6) / m, d5 + d6};
    p[7] = {p[6].x + b6, d6};
    SetMirroredOutline(s, std::vector<Pt>(std::begin(p), std::end(p)));

    s.height = d1;
    s.topFlangeThickness = d2;
    s.topFlangeWidth = 2 * b4;
    s.webWidth = b5;
    s.bottomFlangeWidth = b2;
    s.bottomFlangeThickness = d6;
    s.bwo = b1;
    s.webCount = 2;
    s.webLocation = b2 / 2;
}

void BuildSlab(const GeneratorInput& in, SectionShape& s) {
    const double b1 = in.widths[1], d1 = in.depths[1];
    const ShearKeyDimensions key = KeyInUnits(kSlabShearKey, in.units);
    const double u = static_cast<double>(key.upper), l = static_cast<double>(key.lower);
    const double r = static_cast<double>(key.recess), k = static_cast<double>(key.setback);
    const double x = -b1 / 2;
    SetMirroredOutline(s, {{x, 0},
                           {x, d1 - (u + l)},
                           {x + r, d1 - (u + l) + r},
                           {x + r, d1 - u - k},
                           {x + k, d1 - u},
                           {x + k, d1}});

    s.circleCount = std::clamp(in.circularVoidCount, 0, kMaxCircularVoids);
    std::memcpy(s.circles, in.circularVoids, sizeof s.circles);
    // The flanges are the slab above and below the voids: the depth over the highest void's top
    // and under the lowest void's bottom. A solid slab is a rectangle, half of it each flange,
    // over a web of its whole width.
    double rsum = 0;        // sum of the radii
    double voidTop = 0;     // highest top of a void
    double voidBottom = 0;  // lowest bottom of a void
    for (int i = 0; i < s.circleCount; ++i) {
        const double* c = s.circles[i];
        rsum += c[kVoidRadius];
        const double top = c[kVoidCentreY] + c[kVoidRadius];
        const double bottom = c[kVoidCentreY] - c[kVoidRadius];
        voidTop = i == 0 ? top : std::max(voidTop, top);
        voidBottom = i == 0 ? bottom : std::min(voidBottom, bottom);
    }
    s.height = d1;
    s.topFlangeThickness = s.circleCount > 0 ? std::clamp(d1 - voidTop, 0.0, d1) : d1 / 2;
    s.topFlangeWidth = b1;
    s.webWidth = (b1 - 2 * rsum) / 2;
    s.bottomFlangeWidth = b1;
    s.bottomFlangeThickness = s.circleCount > 0 ? std::clamp(voidBottom, 0.0, d1) : d1 / 2;
    s.bwo = b1;
    s.webCount = 2;
    s.webLocation = b1 / 2 - InUnits(kSlabWebAllowanceInches, in.units);
}

void BuildDoubleTee(const GeneratorInput& in, SectionShape& s) {
    const double b1 = in.widths[1], b2 = in.widths[2], b3 = in.widths[3], b4 = in.widths[4];
    const double b5 = in.widths[5];
    const double d1 = in.depths[1], d2 = in.depths[2];
    const int legs = std::clamp(LegCount(in), 0, kMaxDoubleTeeLegs);
    const double e = -b1 / 2 + b4;  // centreline of the first leg
    const double h = d1 - d2;       // height of the legs
    std::vector<Pt> p = {{e - b3 / 2, 0}, {e - b2 / 2, h}, {-b1 / 2, h},
                         {-b1 / 2, d1},   {b1 / 2, d1},    {b1 / 2, h}};
    for (int k = legs - 1; k >= 1; --k) {
        const double c = e + k * b5;
        p.insert(p.end(), {{c + b2 / 2, h}, {c + b3 / 2, 0}, {c - b3 / 2, 0}, {c - b2 / 2, h}});
    }
    p.insert(p.end(), {{e + b2 / 2, h}, {e + b3 / 2, 0}, p.front()});
    SetOutline(s, p);

    s.height = d1;
    s.topFlangeThickness = d2;
    s.topFlangeWidth = b1;
    // The shear takes a leg at its least width: at its foot, unless it widens downward.
    s.webWidth = std::min(b2, b3);
    s.bottomFlangeWidth = b2;
    s.bottomFlangeThickness = d1 - d2;
    s.bwo = b3;
    s.webCount = legs;
    s.webLocation = legs == 1 ? 0.0 : legs == 2 ? b5 / 2 : b5;
}

}  // namespace

// ---- Public functions -------------------------------------------------------------------------

int SectionTypeOfGenerator(int genType) {
    switch (genType) {
        case kGenIGirder:
            return kSectionIGirder;
        case kGenBoxBeam:
            return kSectionBoxBeam;
        case kGenUBeamA:
        case kGenUBeamB:
            return kSectionUBeam;
        case kGenSlab:
            return kSectionSlab;
        case kGenDoubleTee:
            return kSectionChannel;
        case kGenDeckedBulbTee:
            return kSectionDeckedBulbTee;
        default:
            return 0;
    }
}

std::vector<DimensionRow> DimensionRows(int genType, bool webFillets, bool flangeFillets) {
    // What each slot measures, by type: B1 to B10, then D1 to D10.
    // clang-format off
    static const char* const kMeanings[kGeneratorTypeCount][2][kSectionGeneratorSlots] = {
        {{"", "top flange width", "bottom flange width", "web width",
          "chamfer width under the top flange", "chamfer width over the bottom flange",
          "radius of the top flange corner", "radius of the bottom flange corner"},
         {"", "overall depth", "top flange thickness at its edge",
          "rise of the top flange's underside", "chamfer depth under the top flange",
          "chamfer depth over the bottom flange", "rise of the bottom flange's top",
          "bottom flange thickness at its edge", "radius of the web fillet under the top flange",
          "radius of the web fillet over the bottom flange"}},
        {{"", "overall width", "web width", "width of the right web", "chamfer width in the void"},
         {"", "overall depth", "top slab thickness", "bottom slab thickness",
          "chamfer depth in the void"}},
        {{"", "bottom width", "width of the web top", "ledge width", "web thickness",
          "haunch width"},
         {"", "overall depth", "ledge depth", "depth of the face below the ledge", "chamfer depth",
          "haunch depth", "bottom slab thickness", "web slope, rise per unit of run"}},
        {{"", "overall top width", "bottom width", "width of the chamfer under the overhang",
          "width of each top flange", "web thickness", "haunch width"},
         {"", "overall depth", "overhang thickness", "chamfer depth under the overhang",
          "depth of the inner face", "haunch depth", "bottom slab thickness"}},
        {{"", "slab width"}, {"", "slab depth"}},
        {{"", "flange width", "leg width at the top", "leg width at the bottom",
          "distance from the flange's edge to the first leg", "leg spacing", "number of legs"},
         {"", "overall depth", "flange thickness"}},
        {{"", "deck width", "bottom flange width", "web width",
          "chamfer width under the top flange", "chamfer width over the bottom flange",
          "top flange width", "radius of the top flange corner",
          "radius of the bottom flange corner"},
         {"", "overall depth with the deck", "top flange thickness at its edge",
          "rise of the top flange's underside", "chamfer depth under the top flange",
          "chamfer depth over the bottom flange", "rise of the bottom flange's top",
          "bottom flange thickness at its edge", "deck thickness",
          "radius of the web fillet under the top flange",
          "radius of the web fillet over the bottom flange"}},
    };
    // clang-format on
    // "B3" a width slot, "D8" a depth slot, "R1=D8" a radius row standing for a slot.
    std::vector<const char*> names;
    const bool fillets = genType == kGenIGirder || genType == kGenDeckedBulbTee;
    const bool web = fillets && webFillets, flange = fillets && flangeFillets;
    switch (genType) {
        case kGenIGirder:
            if (web && flange)
                names = {"B1", "B2", "B3",    "D1",    "D2",    "D3",
                         "D6", "D7", "R1=D8", "R2=D9", "R3=B6", "R4=B7"};
            else if (web)
                names = {"B1", "B2", "B3", "D1", "D2", "D3", "D6", "D7", "R1=D8", "R2=D9"};
            else if (flange)
                names = {"B1", "B2", "B3", "B4", "B5", "D1",    "D2",
                         "D3", "D4", "D5", "D6", "D7", "R1=B6", "R2=B7"};
            else
                names = {"B1", "B2", "B3", "B4", "B5", "D1", "D2", "D3", "D4", "D5", "D6", "D7"};
            break;
        case kGenBoxBeam:
            names = {"B1", "B2", "B3", "B4", "D1", "D2", "D3", "D4"};
            break;
        case kGenUBeamA:
            names = {"B1", "B2", "B3", "B4", "B5", "D1", "D2", "D3", "D4", "D5", "D6", "D7"};
            break;
        case kGenUBeamB:
            names = {"B1", "B2", "B3", "B4", "B5", "B6", "D1", "D2", "D3", "D4", "D5", "D6"};
            break;
        case kGenSlab:
            names = {"B1", "D1"};
            break;
        case kGenDoubleTee:
            names = {"B1", "B2", "B3", "B4", "B5", "B6", "D1", "D2"};
            break;
        case kGenDeckedBulbTee:
            if (web && flange)
                names = {"B1", "B2", "B3", "B6",    "D1",     "D2",    "D3",
                         "D6", "D7", "D8", "R1=D9", "R2=D10", "R3=B7", "R4=B8"};
            else if (web)
                names = {"B1", "B2", "B3", "B6", "D1",    "D2",
                         "D3", "D6", "D7", "D8", "R1=D9", "R2=D10"};
            else if (flange)
                names = {"B1", "B2", "B3", "B4", "B5", "B6", "D1",    "D2",
                         "D3", "D4", "D5", "D6", "D7", "D8", "R1=B7", "R2=B8"};
            else
                names = {"B1", "B2", "B3", "B4", "B5", "B6", "D1",
                         "D2", "D3", "D4", "D5", "D6", "D7", "D8"};
            break;
        default:
            break;
    }
    std::vector<DimensionRow> rows;
    for (const std::string name : names) {
        const std::size_t eq = name.find('=');
        const std::string slot = eq == std::string::npos ? name : name.substr(eq + 1);
        const bool width = slot[0] == 'B';
        const int k = std::atoi(slot.c_str() + 1);
        rows.push_back({name.substr(0, eq == std::string::npos ? name.size() : eq), width, k,
                        kMeanings[genType][width ? 0 : 1][k]});
    }
    return rows;
}

platform::NumberRange DimensionRange(int units) {
    return kInchesAsMetres.Shown(kDimensionIn, units != kUnitsUS);
}

GeneratorInput DefaultGeneratorInput(int type, int units) {
    struct Defaults {
        double widths[kSectionGeneratorSlots];  // B1 to B10 from slot 1, in
        double depths[kSectionGeneratorSlots];  // D1 to D10 from slot 1, in
    };
    // clang-format off
    static const Defaults kDefaults[kGeneratorTypeCount] = {
        // I-girder: B1 to B7, D1 to D9
        {{0, 42, 26, 6, 2, 0, 0, 0}, {0, 72, 3.5, 2, 2, 0, 4.5, 6, 0, 0}},
        // Box beam: B1 to B4, D1 to D4
        {{0, 36, 5, 5, 3}, {0, 39, 5, 5, 3}},
        // U-beam Type A: B1 to B5, D1 to D7
        {{0, 59.06, 13.78, 2.95, 7.87, 2.95}, {0, 72.83, 1.97, 4.92, 4.92, 2.95, 6.89, 4}},
        // U-beam Type B: B1 to B6, D1 to D6 (B5, the web's thickness, as its faces draw it)
        {{0, 106, 56, 9, 16, 3.75, 3}, {0, 72, 7, 1, 21, 3, 10}},
        // Slab: B1, D1
        {{0, 48}, {0, 21}},
        // Double tee: B1 to B6, D1, D2
        {{0, 84, 8, 6, 18, 48, 2}, {0, 32, 2}},
        // Decked bulb-tee: B1 to B8, D1 to D10
        {{0, 60, 26, 6, 2, 0, 42, 0, 0}, {0, 72, 3.5, 2, 2, 0, 4.5, 6, 4, 0, 0}},
    };
    /// The slab's three voids: x, y of the centre, radius, in.
    static const double kSlabVoids[3][kCircularVoidValueCount] = {
        {-14, 10.5, 6}, {0, 10.5, 5}, {14, 10.5, 6}};
    // clang-format on
    GeneratorInput in;
    in.type = type;
    in.units = units;
    if (type < 0 || type >= kGeneratorTypeCount) return in;
    for (int k = 0; k < kSectionGeneratorSlots; ++k) {
        in.widths[k] = InUnits(kDefaults[type].widths[k], units);
        in.depths[k] = InUnits(kDefaults[type].depths[k], units);
    }
    // Two slots hold no length and keep their value in metres: the U-beam's web slope (rise per
    // unit of run) and the double tee's number of legs. Scaled, the metric U-beam's webs would
    // lean 0.1 to 1 and cross each other, and the double tee would have no legs.
    if (type == kGenUBeamA) in.depths[7] = kDefaults[type].depths[7];
    if (type == kGenDoubleTee) in.widths[6] = kDefaults[type].widths[6];
    if (type == kGenSlab) {
        in.circularVoidCount = 3;
        for (int i = 0; i < 3; ++i) {
            for (int c = 0; c < kCircularVoidValueCount; ++c) {
                in.circularVoids[i][c] = InUnits(kSlabVoids[i][c], units);
            }
        }
    }
    return in;
}

void ComputeArcPoints(double R, double theta, double cx, double cy, int n, double x1, double y1,
                      double x2, double y2, double (*points)[kPointValueCount]) {
    const double step = theta / n;
    const double theta0 = std::fabs(std::atan((cx - x1) / (cy - y1)));
    const bool subtract = (y2 > cy && x1 < cx) || (y1 < cy && x2 < cx);
    for (int k = 1; k <= n; ++k) {
        const double angle = theta0 + k * step;
        const double dx = R * std::sin(angle);
        points[k - 1][kPointX] = subtract ? cx - dx : cx + dx;
        points[k - 1][kPointY] = cy - R * std::cos(angle);
    }
}

SectionShape BuildSectionShape(const GeneratorInput& in) {
    SectionShape s;
    s.sectionType = SectionTypeOfGenerator(in.type);
    switch (in.type) {
        case kGenIGirder:
        case kGenDeckedBulbTee:
            BuildIGirderFamily(in, s);
            break;
        case kGenBoxBeam:
            BuildBoxBeam(in, s);
            break;
        case kGenUBeamA:
            BuildUBeamA(in, s);
            break;
        case kGenUBeamB:
            BuildUBeamB(in, s);
            break;
        case kGenSlab:
            BuildSlab(in, s);
            break;
        case kGenDoubleTee:
            BuildDoubleTee(in, s);
            break;
        default:
            break;
    }
    return s;
}

double TorsionConstant(const GeneratorInput& in, double A, double Ixx, double Iyy) {
    const double* B = in.widths;
    const double* D = in.depths;
    const bool us = in.units == kUnitsUS;
    double J = 0;
    switch (in.type) {
        case kGenBoxBeam: {
            const double b = B[1] - B[2];                 // width between the webs' centres
            const double h = D[1] - D[2] / 2 - D[3] / 2;  // height between the slabs' centres
            const double A0 = b * h;                      // enclosed area
            const double walls[4][2] = {{b, D[3]}, {h, B[2]}, {b, D[2]}, {h, B[3]}};  // s, t
            double S = 0;
            for (const auto& wall : walls) {
                if (wall[1] != 0.0) S += wall[0] / wall[1];
            }
            J = 4 * A0 * A0 / S;
            if (us) J = std::trunc(J);
            break;
        }
        case kGenUBeamA: {
            const double rise = D[1] - D[6];
            const double Lw = std::sqrt(rise * rise + (rise / D[7]) * (rise / D[7]));
            J = (B[1] * D[6] * D[6] * D[6] + 2 * Lw * B[4] * B[4] * B[4]) / 3;
            break;
        }
        case kGenUBeamB: {
            const double rise = D[1] - D[6];
            const double run = B[1] / 2 - B[2] / 2;
            const double Lw = std::sqrt(rise * rise + run * run);
            J = (B[2] * D[6] * D[6] * D[6] + 2 * Lw * B[5] * B[5] * B[5]) / 3;
            break;
        }
        case kGenDoubleTee: {
            const double legs = std::trunc(B[6]);
            const double leg = (B[2] + B[3]) / 2;  // mean leg width
            J = (B[1] * D[2] * D[2] * D[2] + legs * (D[1] - D[2]) * leg * leg * leg) / 3;
            break;
        }
        default:
            J = A * A * A * A / (40 * (Ixx + Iyy));
            break;
    }
    return us ? RoundWhole(J) : J;
}

SectionStrandTemplate BuildDefaultStrandTemplate(int type, double bottomFlangeWidth, double height,
                                                 double webLocation, int units) {
    const double g = InUnits(kTemplatePitchInches, units);
    SectionStrandTemplate t;
    // A double tee's strands stand in its legs: laid from the centreline, they would stand
    // between them, in no concrete. Its web location is its legs' centreline (the outer legs'
    // of three), the one place a pair symmetric about the flange's centre finds in the legs
    // when they stand symmetric about it; one location a side there, since a leg is too narrow
    // for a second a pitch inward at every height (its "bottom flange width" is a leg's width
    // under the flange, and the legs taper).
    const bool doubleTee = type == kGenDoubleTee;
    const bool exterior = type == kGenBoxBeam || type == kGenUBeamA || type == kGenUBeamB ||
                          type == kGenSlab || doubleTee;
    // Locations a side across the bottom flange, an edge distance from each edge. Laid inward
    // from the web location, they also stop at the centreline: the innermost pair stands a
    // pitch apart across it, as the first pair of the interior layout does. (Across the bottom
    // flange alone, a web location inside the flange's edge would carry them over the
    // centreline to locations below 0: the U-beam of type A, whose webs stand in from the
    // edges of its bottom, put its 14th location at -0.526 in.)
    double perSide = doubleTee ? 1.0 : ((bottomFlangeWidth - 2 * g) / g + 1) / 2;
    if (exterior) perSide = std::min(perSide, (webLocation - g / 2) / g + 1);
    const int n =
        perSide > 0 ? static_cast<int>(std::min<double>(perSide, kMaxTemplateLocations)) : 0;
    t.columnCount = n;
    t.layout = exterior ? kTemplateFromOutermost : kTemplateFromCentreline;
    const auto location = [&](int k) { return exterior ? webLocation - k * g : g / 2 + k * g; };

    double* row0 = t.values[0];
    row0[kTemplateElevation] = g;
    row0[kTemplatePositions] = 2 * n;
    row0[kTemplateDrapedPositions] = 2;
    for (int k = 0; k < n; ++k) row0[kTemplateFirstLocation + k] = location(k);
    if (type == kGenUBeamA || type == kGenUBeamB) {
        t.rowCount = 1;
        return t;
    }
    // Rows up the height: at least row 0, at most the rows a template holds (the strand template
    // and every file take 49; a section of 100 in or more stops there).
    const double rows = (height - 2 * g) / g + 1;
    t.rowCount = rows >= 1 ? static_cast<int>(std::min<double>(rows, kMaxTemplateRows)) : 1;
    for (int i = 1; i < t.rowCount; ++i) {
        double* row = t.values[i];
        row[kTemplateElevation] = g + i * g;
        row[kTemplatePositions] = 2;
        row[kTemplateDrapedPositions] = 2;
        row[kTemplateFirstLocation] = location(0);
    }
    return t;
}

SectionModel SectionRecordOf(const GeneratedSection& g, int units) {
    const double in = units == kUnitsUS ? 1.0 : 1.0 / kInToM;
    const SectionShape& shape = g.shape;
    SectionModel s;
    s.m_nSectionType = shape.sectionType;
    s.m_dSectionHeight = shape.height * in;
    s.m_dTopFlangeThickness = shape.topFlangeThickness * in;
    s.m_dTopFlangeWidth = shape.topFlangeWidth * in;
    s.m_dBottomFlangeWidth = shape.bottomFlangeWidth * in;
    s.m_dBottomFlangeThickness = shape.bottomFlangeThickness * in;
    s.m_dBwo = shape.bwo * in;
    s.m_dWebWidth = shape.webWidth * in;
    s.m_nWebCount = shape.webCount;
    s.m_dWebLocation = shape.webLocation * in;
    s.m_dSectionArea = g.properties.area * in * in;
    s.m_dSectionYb = g.properties.centroid * in;
    s.m_dSectionIxx = g.properties.inertia * in * in * in * in;
    s.m_dSectionIyy = g.properties.inertiaY * in * in * in * in;
    s.m_dVolumeToSurface = g.properties.volumeToSurface * in;
    s.m_dTorsionConstant = g.torsionConstant * in * in * in * in;
    s.m_nOutlinePointCount = shape.outlineCount;
    s.m_nVoidPointCount = shape.voidCount;
    s.m_nCircularVoidCount = shape.circleCount;
    for (int i = 0; i < kMaxOutlinePoints; ++i) {
        for (int c = 0; c < kPointValueCount; ++c) {
            s.m_adOutline[i][c] = shape.outline[i][c] * in;
            s.m_adVoidOutline[i][c] = shape.voidOutline[i][c] * in;
        }
    }
    for (int i = 0; i < kMaxCircularVoids; ++i)
        for (int c = 0; c < kCircularVoidValueCount; ++c)
            s.m_adCircularVoid[i][c] = shape.circles[i][c] * in;
    const SectionStrandTemplate& t = g.strandTemplate;
    s.m_nTemplateRowCount = t.rowCount;
    s.m_nTemplateColumnCount = t.columnCount;
    s.m_nTemplateLayout = t.layout;
    for (int r = 0; r < kMaxPatternRows; ++r) {
        for (int c = 0; c < kMaxPatternColumns; ++c) {
            const bool count = c == kTemplatePositions || c == kTemplateDrapedPositions;
            s.m_adStrandTemplate[r][c] = t.values[r][c] * (count ? 1.0 : in);
        }
    }
    return s;
}

Generation GenerateSection(const GeneratorInput& in) {
    Generation g;
    Refusal refusal(in, g);
    CheckDimensions(in, refusal);
    if (!g.Ok()) return g;
    SectionShape& s = g.section.shape;
    s = BuildSectionShape(in);
    s.outlineCount = RemoveRepeatedPoints(s.outline, s.outlineCount);
    CheckShape(in, s, refusal);
    if (!g.Ok()) return g;

    const auto p = ComputeSectionProperties(s.outlineCount, s.outline, s.voidCount, s.voidOutline,
                                            s.circleCount, s.circles, in.units == kUnitsUS);
    if (!p) {
        refusal.Section("The dimensions give a section of no area.");
        return g;
    }
    g.section.properties = *p;
    g.section.torsionConstant = TorsionConstant(in, p->area, p->inertia, p->inertiaY);
    CheckProperties(in, g.section, refusal);
    if (!g.Ok()) return g;
    g.section.strandTemplate =
        BuildDefaultStrandTemplate(in.type, s.bottomFlangeWidth, s.height, s.webLocation, in.units);
    CheckStrandTemplate(in, g.section.strandTemplate, refusal);
    CheckRounding(in, g.section, refusal);
    if (!g.Ok()) return g;

    // What the checks above let through is a section a design takes; should the rule still
    // refuse it, so does the generator.
    if (const std::optional<RuleFault> fault =
            SectionFault(SectionRecordOf(g.section, in.units), in.units != kUnitsUS))
        refusal.Section(fault->reason);
    return g;
}

}  // namespace kordel
