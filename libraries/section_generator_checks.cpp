// The checks of the parametric sections: the conditions under which each type's shape exists,
// stated on its dimensions. Every dimension is a number within the range the grid takes, of the
// sign its shape needs; widths leave a web and a void, depths leave a flange, fillets fit their
// corners, legs stand within their flange, a slab's circular voids lie within it and apart, and
// the section is high enough for the first row of its strand template; last, the properties of
// what was built lie within the ranges a section's properties take. Each refusal names the
// dimension (or the circular void) at fault, with the lengths in the section's unit.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "document/agreement_rules.h"
#include "document/field_declarations.h"
#include "document/quantity_bounds.h"
#include "libraries/section_generator_shared.h"
#include "platform/text_format.h"

namespace kordel::section_generator_detail {

namespace {

using platform::NumberRange;

/// `v` with the digits that show it outside `range`: six significant digits, more where six
/// would print the bound itself ("1000.001", not "1000").
std::string Beyond(double v, const NumberRange& range) {
    for (int digits = 6; digits <= 17; ++digits) {
        const std::string text = platform::Format("%.*g", digits, v);
        if (!range.Holds(std::strtod(text.c_str(), nullptr))) return text;
    }
    return FormatNumber(v);
}

bool WebFillets(const GeneratorInput& in) {
    const FilletMode mode = ModeOf(in);
    return mode == FilletMode::WebOnly || mode == FilletMode::Both;
}

bool FlangeFillets(const GeneratorInput& in) {
    const FilletMode mode = ModeOf(in);
    return mode == FilletMode::FlangeOnly || mode == FilletMode::Both;
}

/// The rows of `in`'s type and fillet options.
std::vector<DimensionRow> RowsOf(const GeneratorInput& in) {
    return DimensionRows(in.type, in.curvedWebFillets != 0, in.curvedFlangeFillets != 0);
}

/// The checks of one type: the refusal to write into and the dimensions it reads.
class TypeChecks {
  public:
    TypeChecks(const GeneratorInput& in, Refusal& r) : m_in(in), m_r(r) {}

    double V(Slot s) const { return Value(m_in, s); }
    std::string N(Slot s) const { return m_r.Name(s); }
    std::string H(Slot s) const { return m_r.Held(s); }
    std::string L(double v) const { return m_r.Length(v); }

    /// Refuses `message`, naming `s`, unless `ok` (a comparison false for NaN).
    void Require(bool ok, Slot s, const std::string& message) {
        if (!ok && !m_r.Failed()) m_r.Dimension(s, message);
    }
    /// `s` above 0, `what` saying what has it ("a web has a width").
    void Positive(Slot s, const char* what) {
        Require(V(s) > 0.0, s,
                N(s) + " is " + m_r.Shown(s) + ": " + what + "; enter a number greater than 0.");
    }
    bool Failed() const { return m_r.Failed(); }

  private:
    const GeneratorInput& m_in;
    Refusal& m_r;
};

/// Every row of the grid a number within the grid's range (a slope without a unit), the legs
/// of a double tee aside: they are counted, not measured (CheckDoubleTee).
void CheckRows(const GeneratorInput& in, Refusal& r) {
    const NumberRange range = DimensionRange(in.units);
    const char* unit = in.units == kUnitsUS ? "in" : "m";
    for (const DimensionRow& row : RowsOf(in)) {
        const Slot s{row.width ? 'B' : 'D', row.slot};
        const double v = Value(in, s);
        if (std::isnan(v)) return r.Dimension(s, r.Name(s) + " is not a number.");
        if (std::isinf(v)) return r.Dimension(s, r.Name(s) + " is infinite.");
        if (in.type == kGenDoubleTee && row.width && row.slot == 6) continue;
        const bool slope = in.type == kGenUBeamA && !row.width && row.slot == 7;
        if (!range.Holds(v)) {
            const std::string held = Beyond(v, range) + (slope ? "" : std::string(" ") + unit);
            return r.Dimension(
                s, platform::RangeRefusal(r.Name(s) + " is " + held, range, slope ? "" : unit));
        }
    }
}

/// "between 0 and 1e+09 in4", "greater than 0 and at most 1000 in": the values `range` takes.
std::string RangeWords(const NumberRange& range, const std::string& unit) {
    const std::string low = FormatNumber(range.min), high = FormatNumber(range.max);
    std::string text = !range.minOpen && !range.maxOpen
                           ? "between " + low + " and " + high
                           : (range.minOpen ? "greater than " : "at least ") + low +
                                 (range.maxOpen ? " and less than " : " and at most ") + high;
    return text + (unit.empty() ? "" : " " + unit);
}

// ---- I-girder and decked bulb-tee -------------------------------------------------------------

/// A fillet's run along each of its corner's edges: t = R / tan(beta / 2), beta =
/// kFilletRightAngle + a the corner's angle with a sloped edge of `rise` over `run`, as the
/// outline builder takes it.
double TangentLength(double R, double rise, double run) {
    const double a = std::fabs(std::atan(rise / run));  // slope angle, rad
    return R / std::tan((kFilletRightAngle + a) / 2.0);
}

/// The steepest slope a fillet rounds: its corner turns by at least a degree, so that the arc,
/// swept through kFilletRightAngle - a, keeps clear of the error of 1.57 for a right angle.
constexpr double kSteepestFilletedSlope = std::numbers::pi / 2.0 - std::numbers::pi / 180.0;

/// One fillet of the I-girder family and the edges it runs along.
struct Fillet {
    Slot radius;
    double t;             ///< its run along each edge
    const char* corner;   ///< "the bottom flange's edge"
    double vertical;      ///< the length of its vertical edge; < 0: shared (the web), checked apart
    const char* upright;  ///< what that edge is: "the flange edge D7"
    bool active;
};

void CheckIGirderFamily(const GeneratorInput& in, TypeChecks& c) {
    const bool decked = in.type == kGenDeckedBulbTee;
    const IGirderSlots& slot = decked ? kDeckedSlots : kIGirderSlots;
    const bool web = WebFillets(in);
    const bool flange = FlangeFillets(in);
    const Slot F = slot.flangeWidth;

    if (decked) c.Positive(B1, "a deck has a width");
    c.Positive(F, "a flange has a width");
    c.Positive(B2, "a flange has a width");
    c.Positive(B3, "a web has a width");
    c.Positive(D1, "a girder has a depth");
    c.Positive(D2, "a flange has a thickness at its edge");
    c.Positive(D7, "a flange has a thickness at its edge");
    if (decked) c.Positive(D8, "a deck has a thickness");
    if (c.Failed()) return;

    const double f = c.V(F), b2 = c.V(B2), b3 = c.V(B3), b4 = c.V(B4), b5 = c.V(B5);
    if (web) {
        c.Require(f >= b3, F, c.H(F) + " is narrower than the web, B3 of " + c.L(b3) + ".");
        c.Require(b2 >= b3, B2, c.H(B2) + " is narrower than the web, B3 of " + c.L(b3) + ".");
    } else {
        c.Require(f >= b3 + 2 * b4, F,
                  c.H(F) +
                      " is narrower than the web and the chamfers under the flange: B3 + 2 x "
                      "B4 = " +
                      c.L(b3 + 2 * b4) + ".");
        c.Require(b2 >= b3 + 2 * b5, B2,
                  c.H(B2) +
                      " is narrower than the web and the chamfers over the flange: B3 + 2 x "
                      "B5 = " +
                      c.L(b3 + 2 * b5) + ".");
    }
    if (decked) {
        c.Require(c.V(B1) >= f, B1,
                  c.H(B1) + " is narrower than the girder's top flange, B6 of " + c.L(f) + ".");
    }

    // The depths of the flanges, the chamfers and the deck stacked up the girder.
    std::string names;
    double stacked = 0;
    std::vector<Slot> depths = {D2, D3};
    if (!web) depths.insert(depths.end(), {D4, D5});
    depths.insert(depths.end(), {D6, D7});
    if (decked) depths.push_back(D8);
    for (const Slot s : depths) {
        names += (names.empty() ? "" : " + ") + Name(s);
        stacked += c.V(s);
    }
    const char* parts = web ? (decked ? "the flanges and the deck" : "the flanges")
                            : (decked ? "the flanges, their chamfers and the deck"
                                      : "the flanges and their chamfers");
    c.Require(stacked < c.V(D1), D1,
              c.H(D1) + " leaves the web no height: " + parts + " take " + names + " = " +
                  c.L(stacked) + ".");
    if (c.Failed()) return;

    // Fillets: each runs t along both edges of its corner, and so must fit them, the sloped
    // edges and the web shared by two fillets.
    const double top = c.V(D1) - (decked ? c.V(D8) : 0.0);  // top of the girder's flange
    const double d2 = c.V(D2), d3 = c.V(D3), d6 = c.V(D6), d7 = c.V(D7);
    const double bottomRun = web ? b2 / 2 - b3 / 2 : b2 / 2 - b3 / 2 - b5;
    const double topRun = web ? f / 2 - b3 / 2 : f / 2 - b3 / 2 - b4;
    const double bottomSlope = std::hypot(d6, bottomRun);
    const double topSlope = std::hypot(d3, topRun);
    const double webHeight = (top - d2 - d3) - (d7 + d6);
    const auto radius = [&](Slot s, bool on) { return on ? c.V(s) : 0.0; };
    const double rBottomFlange = radius(slot.bottomFlangeRadius, flange);
    const double rBottomWeb = radius(slot.bottomWebRadius, web);
    const double rTopWeb = radius(slot.topWebRadius, web);
    const double rTopFlange = radius(slot.topFlangeRadius, flange);
    const Fillet bottomFlange{
        slot.bottomFlangeRadius,    TangentLength(rBottomFlange, d6, bottomRun),
        "the bottom flange's edge", d7,
        "the flange's edge D7",     rBottomFlange > 0};
    const Fillet bottomWeb{slot.bottomWebRadius,
                           TangentLength(rBottomWeb, d6, bottomRun),
                           "the web over the bottom flange",
                           -1,
                           "",
                           rBottomWeb > 0};
    const Fillet topWeb{slot.topWebRadius,
                        TangentLength(rTopWeb, d3, topRun),
                        "the web under the top flange",
                        -1,
                        "",
                        rTopWeb > 0};
    const Fillet topFlange{slot.topFlangeRadius,    TangentLength(rTopFlange, d3, topRun),
                           "the top flange's edge", d2,
                           "the flange's edge D2",  rTopFlange > 0};
    struct Slope {
        const Fillet& first;
        const Fillet& second;
        double rise, run, length;
        const char* name;
    };
    const Slope slopes[] = {
        {bottomFlange, bottomWeb, d6, bottomRun, bottomSlope, "the top of the bottom flange"},
        {topWeb, topFlange, d3, topRun, topSlope, "the underside of the top flange"},
    };
    for (const Slope& s : slopes) {
        for (const Fillet* fillet : {&s.first, &s.second}) {
            if (!fillet->active) continue;
            const double a = std::atan(s.rise / s.run);
            c.Require(s.run > 0 && a <= kSteepestFilletedSlope, fillet->radius,
                      c.H(fillet->radius) + " has no corner to round at " + fillet->corner + ": " +
                          s.name + " runs " + c.L(s.run) + " across in " + c.L(s.rise) +
                          ", within a degree of upright.");
            c.Require(fillet->vertical < 0 || fillet->t <= fillet->vertical, fillet->radius,
                      c.H(fillet->radius) + " is too large for " + fillet->corner +
                          ": its fillet runs " + c.L(fillet->t) + " along each edge, and " +
                          fillet->upright + " is " + c.L(fillet->vertical) + ".");
            c.Require(fillet->t <= s.length, fillet->radius,
                      c.H(fillet->radius) + " is too large for " + fillet->corner +
                          ": its fillet runs " + c.L(fillet->t) + " along each edge, and " +
                          s.name + " is " + c.L(s.length) + " long.");
        }
        if (s.first.active && s.second.active) {
            c.Require(s.first.t + s.second.t <= s.length, s.second.radius,
                      c.H(s.second.radius) + " and " + Name(s.first.radius) +
                          " are too large for " + s.name + ": their fillets run " +
                          c.L(s.first.t + s.second.t) + " along it, and it is " + c.L(s.length) +
                          " long.");
        }
    }
    if (bottomWeb.active || topWeb.active) {
        const Fillet& named = topWeb.active ? topWeb : bottomWeb;
        c.Require(bottomWeb.t + topWeb.t <= webHeight, named.radius,
                  c.H(named.radius) + " is too large for the web: the web fillets run " +
                      c.L(bottomWeb.t + topWeb.t) + " up it, and it is " + c.L(webHeight) +
                      " high between the flanges.");
    }
}

// ---- Box beam -----------------------------------------------------------------------------------

void CheckBoxBeam(const GeneratorInput& in, TypeChecks& c) {
    c.Positive(B1, "a box has a width");
    c.Positive(B2, "a web has a width");
    c.Positive(D1, "a box has a depth");
    c.Positive(D2, "a slab has a thickness");
    c.Positive(D3, "a slab has a thickness");
    if (c.Failed()) return;
    const double b1 = c.V(B1), b2 = c.V(B2), b3 = c.V(B3), b4 = c.V(B4);
    const double d1 = c.V(D1), d2 = c.V(D2), d3 = c.V(D3), d4 = c.V(D4);
    const ShearKeyDimensions key = KeyInUnits(kBoxShearKey, in.units);
    const double keyDepth = static_cast<double>(key.upper) + static_cast<double>(key.lower);
    const double recess = static_cast<double>(key.recess);
    c.Require(d1 >= keyDepth, D1,
              c.H(D1) + " is less than the depth of the shear keys, " + c.L(keyDepth) + ".");
    c.Require(b2 > recess, B2,
              c.H(B2) + " leaves no web beside the shear key: its recess is " + c.L(recess) +
                  " deep; enter more than that.");
    c.Require(b1 > 2 * (b2 + b4), B1,
              c.H(B1) +
                  " leaves no void between the webs and their chamfers: it must be more "
                  "than 2 x (B2 + B4) = " +
                  c.L(2 * (b2 + b4)) + ".");
    c.Require(b2 + b3 + 2 * b4 < b1, B3,
              c.H(B3) + " leaves no void: the webs and the chamfers take B2 + B3 + 2 x B4 = " +
                  c.L(b2 + b3 + 2 * b4) + " of the overall width B1 of " + c.L(b1) + ".");
    c.Require(d1 > d2 + d3 + 2 * d4, D1,
              c.H(D1) +
                  " leaves no void between the slabs and their chamfers: it must be more "
                  "than D2 + D3 + 2 x D4 = " +
                  c.L(d2 + d3 + 2 * d4) + ".");
}

// ---- U-beams ------------------------------------------------------------------------------------

/// Points up or down one face of a web, each at or beyond the height of the one before.
using Chain = std::vector<Pt>;

/// The leftmost (`leftmost`) or rightmost x of `chain` at height y, and the segment it lies on;
/// NaN when the chain does not reach y.
double XAt(const Chain& chain, double y, bool leftmost, int& segment) {
    double x = std::nan("");
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const Pt a = chain[i], b = chain[i + 1];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        const double xs[2] = {a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y),
                              a.y == b.y ? b.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)};
        for (const double v : xs) {
            if (std::isnan(x) || (leftmost ? v < x : v > x)) {
                x = v;
                segment = static_cast<int>(i);
            }
        }
    }
    return x;
}

/// The least room across a web, from its outer face (`outer`) to its inner face (`inner`, to its
/// right), and where: the height and the segment of the inner face. Both faces run straight
/// between their corners, so that the room is least at the height of a corner of one of them.
struct Room {
    double across;
    double y;
    int segment;
};
Room LeastRoom(const Chain& outer, const Chain& inner) {
    const auto span = [](const Chain& chain) {
        double low = chain.front().y, high = low;
        for (const Pt& p : chain) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        return std::pair{low, high};
    };
    const auto [outerLow, outerHigh] = span(outer);
    const auto [innerLow, innerHigh] = span(inner);
    const double low = std::max(outerLow, innerLow), high = std::min(outerHigh, innerHigh);
    Room least{std::numeric_limits<double>::infinity(), 0, 0};
    for (const Chain* chain : {&outer, &inner}) {
        for (const Pt& corner : *chain) {
            if (corner.y < low || corner.y > high) continue;
            int segment = 0, unused = 0;
            const double across =
                XAt(inner, corner.y, true, segment) - XAt(outer, corner.y, false, unused);
            if (!(across >= least.across)) least = {across, corner.y, segment};
        }
    }
    return least;
}

void CheckUBeamA(const GeneratorInput& in, TypeChecks& c) {
    c.Positive(B1, "a U-beam has a bottom");
    c.Positive(B2, "a web has a top");
    c.Positive(B4, "a web has a thickness");
    c.Positive(D1, "a U-beam has a depth");
    c.Positive(D6, "a slab has a thickness");
    c.Positive(D7, "the webs lean at a slope");
    if (c.Failed()) return;
    const double b1 = c.V(B1), b2 = c.V(B2), b3 = c.V(B3), b4 = c.V(B4), b5 = c.V(B5);
    const double d1 = c.V(D1), d2 = c.V(D2), d3 = c.V(D3), d4 = c.V(D4), d5 = c.V(D5);
    const double d6 = c.V(D6), slope = c.V(D7);
    c.Require(d2 + d3 + d4 + d5 + d6 < d1, D1,
              c.H(D1) +
                  " leaves the webs' inner faces no height: the ledge, the chamfer, the haunch "
                  "and the slab take D2 + D3 + D4 + D5 + D6 = " +
                  c.L(d2 + d3 + d4 + d5 + d6) + ".");
    // Across the top the webs lean out D1 / D7 each side of the bottom: bwo, the width there.
    const double topWidth = b1 + 2 * d1 / slope;
    const double toInches = in.units == kUnitsUS ? 1.0 : 1.0 / kInToM;
    c.Require(decl::kBwo.range.Holds(topWidth * toInches), D7,
              c.H(D7) + " leans the webs out to a top width (bwo) of " + c.L(topWidth) +
                  ": bwo is " +
                  RangeWords(decl::kBwo.unit.Shown(decl::kBwo.range, in.units != kUnitsUS),
                             decl::kBwo.unit.Name(in.units != kUnitsUS)) +
                  ".");
    if (c.Failed()) return;
    const double half = topWidth / 2;  // from the centreline to a web's outer face at the top
    const double w = std::sqrt(b4 * b4 + (b4 / slope) * (b4 / slope));  // web across, horizontal
    // Down the outer face of the left web x = -B1/2 - y / D7; its inner face lies w to its right.
    c.Require(b2 > d2 / slope, B2,
              c.H(B2) +
                  " does not reach past the web's outer face D2 below the top: it must be "
                  "more than D2 / D7 = " +
                  c.L(d2 / slope) + ".");
    const Slot past = b2 < half ? B3 : B2;
    c.Require(b2 + b3 < half, past,
              c.H(past) + " carries the top of the web past the centreline: B2 + B3 = " +
                  c.L(b2 + b3) + " of the half top width of " + c.L(half) + ".");
    const double inner = w + (d2 + d3) / slope;  // the web across at the ledge's underside
    c.Require(b2 + b3 >= inner, B3,
              c.H(B3) +
                  " leaves the ledge short of the web's inner face: B2 + B3 must be at least "
                  "the web's width across there, " +
                  c.L(inner) + ".");
    // A ledge of no depth over a chamfer of no depth would turn the outline back on itself.
    c.Require(!(d3 == 0 && d4 == 0 && b2 + b3 > inner && (b3 > 0 || d2 == 0)), D4,
              c.H(D4) + " leaves the chamfer from the ledge to the web " + c.L(b2 + b3 - inner) +
                  " across with no depth, level with the ledge (D3 is 0).");
    // The haunch runs down from the inner face, D5 + D6 above the bottom, to the top of the
    // bottom slab, D6 above it, inside the web's outer face there (D6 / D7 out from the bottom).
    c.Require(w + b5 > d5 / slope, B5,
              c.H(B5) +
                  " puts the foot of the haunch outside the web's outer face: it must be "
                  "more than " +
                  c.L(d5 / slope - w) + ".");
    // The webs stand apart at the bottom: the inner face with the haunch ends left of the
    // centreline.
    const double bottomInner = w - (d5 + d6) / slope + b5;  // from the left edge of the bottom
    c.Require(b1 > 2 * bottomInner, B1,
              c.H(B1) +
                  " leaves no room between the webs and their haunches at the bottom: it "
                  "must be more than " +
                  c.L(2 * bottomInner) + ".");
}

void CheckUBeamB(const GeneratorInput& in, TypeChecks& c) {
    c.Positive(B1, "a U-beam has a width");
    c.Positive(B2, "a U-beam has a bottom");
    c.Positive(B4, "a flange has a width");
    c.Positive(B5, "a web has a thickness");
    c.Positive(D1, "a U-beam has a depth");
    c.Positive(D2, "an overhang has a thickness");
    c.Positive(D6, "a slab has a thickness");
    if (c.Failed()) return;
    const double b1 = c.V(B1), b2 = c.V(B2), b3 = c.V(B3), b4 = c.V(B4), b6 = c.V(B6);
    const double d1 = c.V(D1), d2 = c.V(D2), d3 = c.V(D3), d4 = c.V(D4), d5 = c.V(D5);
    const double d6 = c.V(D6);
    // The slope of the webs divides by both of these.
    c.Require(d1 > d2 + d3, D1,
              c.H(D1) +
                  " leaves the webs no height under the overhang: it must be more than D2 "
                  "+ D3 = " +
                  c.L(d2 + d3) + ".");
    c.Require(b1 > b2 + 2 * b3, B1,
              c.H(B1) + " leaves the webs no lean: it must be more than B2 + 2 x B3 = " +
                  c.L(b2 + 2 * b3) + ".");
    c.Require(d2 + d6 <= d1, D1,
              c.H(D1) + " is less than the overhang and the bottom slab take: D2 + D6 = " +
                  c.L(d2 + d6) + ".");
    c.Require(d4 + d5 + d6 <= d1, D1,
              c.H(D1) +
                  " is less than the inner face, the haunch and the slab take: D4 + D5 + D6 "
                  "= " +
                  c.L(d4 + d5 + d6) + ".");
    c.Require(b4 < b1 / 2, B4,
              c.H(B4) +
                  " carries the flanges past the centreline: two of them are wider than the "
                  "top, B1 of " +
                  c.L(b1) + ".");
    // The webs' thickness, which carries the shear, fits the beam twice over.
    c.Require(2 * c.V(B5) <= b1, B5,
              c.H(B5) + " makes the two webs wider than the U-beam: 2 x B5 is at most B1, " +
                  c.L(b1) + ".");
    if (c.Failed()) return;
    const double m = (d1 - d2 - d3) / (b1 / 2 - b2 / 2 - b3);  // slope of the webs, rise per run
    // The left web between its outer face (up from the bottom corner, the chamfer under the
    // overhang, the overhang's edge) and its inner face (down from the top flange, parallel to
    // the outer face, then the haunch to the bottom slab), as the builder lays them out.
    const SectionShape shape = BuildSectionShape(in);
    const auto point = [&shape](int i) {
        return Pt{shape.outline[i][kPointX], shape.outline[i][kPointY]};
    };
    const Room room = LeastRoom({point(0), point(1), point(2), point(3)},
                                {point(4), point(5), point(6), point(7)});
    constexpr int kHaunch = 2;  // the inner segment from the foot of the inner face down
    if (room.segment == kHaunch) {
        c.Require(room.across > 0, B6,
                  c.H(B6) + " puts the foot of the haunch outside the web's outer face, " +
                      c.L(room.y) + " above the bottom.");
    } else {
        c.Require(room.across > 0, B4,
                  c.H(B4) + " leaves the web no thickness: its inner face reaches the outer face " +
                      c.L(room.y) + " above the bottom.");
    }
    if (c.Failed()) return;
    // The web that carries the shear is the one the faces draw: B5 is at most its width across,
    // where it is narrowest, to the last digit the grid shows (0.01 in, 0.0001 m).
    const double digit = in.units == kUnitsUS ? 0.01 : 0.0001;
    c.Require(c.V(B5) <= room.across + digit, B5,
              c.H(B5) + " is thicker than the web its faces draw, " + c.L(room.across) +
                  " across " + c.L(room.y) +
                  " above the bottom: the web's thickness is at most "
                  "the drawing's.");
    // The webs stand apart at the bottom: the inner face with the haunch ends left of the
    // centreline.
    const double bottomInner = -b1 / 2 + b4 + (d1 - d4 - d5 - d6) / m + b6;
    c.Require(bottomInner < 0, B2,
              c.H(B2) +
                  " leaves no room between the webs and their haunches at the bottom: they "
                  "reach " +
                  c.L(bottomInner) + " past the centreline.");
}

// ---- Slab and double tee ------------------------------------------------------------------------

void CheckSlab(const GeneratorInput& in, TypeChecks& c, Refusal& r) {
    c.Positive(B1, "a slab has a width");
    c.Positive(D1, "a slab has a depth");
    if (c.Failed()) return;
    const ShearKeyDimensions key = KeyInUnits(kSlabShearKey, in.units);
    const double keyDepth = static_cast<double>(key.upper) + static_cast<double>(key.lower);
    const double recess = static_cast<double>(key.recess);
    c.Require(c.V(D1) >= keyDepth, D1,
              c.H(D1) + " is less than the depth of the shear keys, " + c.L(keyDepth) + ".");
    c.Require(c.V(B1) > 2 * recess, B1,
              c.H(B1) + " leaves no slab between the shear keys' recesses: it must be more than " +
                  c.L(2 * recess) + ".");
    if (c.Failed()) return;
    if (in.circularVoidCount < 0 || in.circularVoidCount > kMaxSlabVoids) {
        return r.VoidCount("No. Voids is " + std::to_string(in.circularVoidCount) +
                           ": a slab holds 0 to " + std::to_string(kMaxSlabVoids) +
                           " circular voids.");
    }
    // Each void as the void grid takes it: the declarations of Section Coordinates' circles.
    const bool metric = in.units != kUnitsUS;
    const double toInches = metric ? 1.0 / kInToM : 1.0;
    for (int k = 0; k < in.circularVoidCount; ++k) {
        const std::string name = "Circular void " + std::to_string(k + 1);
        const struct {
            const platform::DeclaredField* field;
            const char* what;
        } values[] = {{&decl::kCoordinateX, "x"},
                      {&decl::kCoordinateY, "y"},
                      {&decl::kCircleRadius, "radius"}};
        for (int v = 0; v < kCircularVoidValueCount; ++v) {
            const double value = in.circularVoids[k][v];
            const std::string cell = name + ", " + values[v].what;
            if (!std::isfinite(value))
                return r.CircularVoid(
                    k, cell + (std::isnan(value) ? " is not a number." : " is infinite."));
            if (!values[v].field->range.Holds(value * toInches))
                return r.CircularVoid(k, platform::HeldValueRefusal(*values[v].field, cell,
                                                                    value * toInches, metric));
        }
        if (!(in.circularVoids[k][kVoidRadius] > 0))
            return r.CircularVoid(k, name + " has a radius of " +
                                         r.Length(in.circularVoids[k][kVoidRadius]) +
                                         ": a void has a radius; enter a number greater than 0.");
    }
}

void CheckDoubleTee(const GeneratorInput& /*in*/, TypeChecks& c, int legs) {
    c.Positive(B1, "a flange has a width");
    c.Positive(B2, "a leg has a width");
    c.Positive(B3, "a leg has a width");
    c.Positive(D1, "a double tee has a depth");
    c.Positive(D2, "a flange has a thickness");
    // A count of legs: a fraction is no leg, refused rather than dropped.
    c.Require(
        legs >= kMinDoubleTeeLegs && legs <= kMaxDoubleTeeLegs && c.V(B6) == legs, B6,
        c.N(B6) + " is " + FormatNumber(c.V(B6)) + ": a double tee or channel has 2 or 3 legs.");
    if (c.Failed()) return;
    const double b1 = c.V(B1), b4 = c.V(B4), b5 = c.V(B5);
    const double widest = std::max(c.V(B2), c.V(B3));  // widest part of a leg
    c.Require(c.V(D1) > c.V(D2), D1,
              c.H(D1) + " leaves no legs under the flange, D2 of " + c.L(c.V(D2)) + ".");
    c.Require(b5 > widest, B5,
              c.H(B5) + " leaves no room between the legs: it must be more than the legs' width, " +
                  c.L(widest) + ".");
    c.Require(b4 >= widest / 2, B4,
              c.H(B4) +
                  " puts the first leg past the flange's edge: it must be at least half the "
                  "leg's width, " +
                  c.L(widest / 2) + ".");
    const double needed = (legs - 1) * b5 + b4 + widest / 2;
    c.Require(b1 >= needed, B1,
              c.H(B1) + " does not hold the legs: (B6 - 1) x B5 + B4 + half the leg's width = " +
                  c.L(needed) + ".");
}

/// The dimension that gives each type its width across, and its extent: the larger of that
/// width and the overall depth D1.
Slot WidthSlot(const GeneratorInput& in) {
    // An I-girder's wider flange (a decked bulb-tee's deck or bottom flange), else B1.
    const bool girder = in.type == kGenIGirder || in.type == kGenDeckedBulbTee;
    return girder && in.widths[2] > in.widths[1] ? B2 : B1;
}

Slot ExtentSlot(const GeneratorInput& in) {
    const Slot width = WidthSlot(in);
    return Value(in, width) >= in.depths[1] ? width : D1;
}

}  // namespace

// ---- Refusals -----------------------------------------------------------------------------------

void Refusal::Dimension(Slot s, const std::string& message) {
    if (Failed()) return;
    m_g.error = message;
    m_g.dimension = s.kind + std::to_string(s.k);
    for (const DimensionRow& row : RowsOf(m_in)) {
        if (row.width == (s.kind == 'B') && row.slot == s.k) m_g.dimension = row.label;
    }
}

void Refusal::CircularVoid(int k, const std::string& message) {
    if (Failed()) return;
    m_g.error = message;
    m_g.circularVoid = k;
}

void Refusal::VoidCount(const std::string& message) {
    if (Failed()) return;
    m_g.error = message;
    m_g.voidCount = true;
}

void Refusal::Section(const std::string& message) {
    if (Failed()) return;
    m_g.error = message;
}

std::string Refusal::Name(Slot s) const {
    for (const DimensionRow& row : RowsOf(m_in)) {
        if (row.width == (s.kind == 'B') && row.slot == s.k)
            return row.label + " (" + row.meaning + ")";
    }
    return section_generator_detail::Name(s);
}

std::string Refusal::Held(Slot s) const {
    return Name(s) + " of " + Shown(s);
}

std::string Refusal::Shown(Slot s) const {
    const double v = Value(m_in, s);
    // The U-beam's web slope and the double tee's legs are no lengths.
    const bool number = (m_in.type == kGenUBeamA && s.kind == 'D' && s.k == 7) ||
                        (m_in.type == kGenDoubleTee && s.kind == 'B' && s.k == 6);
    return number ? FormatNumber(v) : Length(v);
}

std::string Refusal::Length(double v) const {
    return FormatNumber(v) + (m_in.units == kUnitsUS ? " in" : " m");
}

// ---- The checks ---------------------------------------------------------------------------------

void CheckDimensions(const GeneratorInput& in, Refusal& r) {
    if (in.type < 0 || in.type >= kGeneratorTypeCount)
        return r.Section("There is no section type " + std::to_string(in.type) + ".");
    CheckRows(in, r);
    if (r.Failed()) return;
    TypeChecks c(in, r);
    switch (in.type) {
        case kGenIGirder:
        case kGenDeckedBulbTee:
            CheckIGirderFamily(in, c);
            break;
        case kGenBoxBeam:
            CheckBoxBeam(in, c);
            break;
        case kGenUBeamA:
            CheckUBeamA(in, c);
            break;
        case kGenUBeamB:
            CheckUBeamB(in, c);
            break;
        case kGenSlab:
            CheckSlab(in, c, r);
            break;
        case kGenDoubleTee:
            CheckDoubleTee(in, c, LegCount(in));
            break;
        default:
            break;
    }
    // The first row of the default strand template stands one pitch above the bottom.
    const double pitch = InUnits(kTemplatePitchInches, in.units);
    c.Require(in.depths[1] >= pitch, D1,
              c.H(D1) + " is lower than the first row of the strand template, " + c.L(pitch) +
                  " above the bottom.");
}

void CheckShape(const GeneratorInput& in, const SectionShape& s, Refusal& r) {
    if (in.type != kGenSlab) return;
    std::vector<Pt> outline;
    for (int i = 0; i < s.outlineCount; ++i)
        outline.push_back({s.outline[i][kPointX], s.outline[i][kPointY]});
    const auto clearance = [&outline](Pt q) {
        double nearest = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i + 1 < outline.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(outline[i], outline[i + 1], q));
        return nearest;
    };
    double diameters = 0;
    for (int k = 0; k < s.circleCount; ++k) {
        const double* v = s.circles[k];
        const Pt centre{v[kVoidCentreX], v[kVoidCentreY]};
        const double radius = v[kVoidRadius];
        diameters += 2 * radius;
        const std::string name = "Circular void " + std::to_string(k + 1) + " at (" +
                                 r.Length(centre.x) + ", " + r.Length(centre.y) + "), radius " +
                                 r.Length(radius) + ",";
        if (!EvenOddInside(outline, centre) || !(clearance(centre) > radius))
            return r.CircularVoid(k, name +
                                         " reaches outside the slab: a void lies within the "
                                         "slab, clear of its faces.");
        for (int j = 0; j < k; ++j) {
            const double* u = s.circles[j];
            const double apart = std::hypot(u[kVoidCentreX] - centre.x, u[kVoidCentreY] - centre.y);
            if (apart < u[kVoidRadius] + radius)
                return r.CircularVoid(k, name + " overlaps circular void " + std::to_string(j + 1) +
                                             ": the voids lie apart.");
        }
    }
    if (!(s.webWidth > 0))
        r.Dimension(B1, r.Held(B1) +
                            " leaves no web beside the circular voids: their diameters "
                            "add up to " +
                            r.Length(diameters) + ".");
}

void CheckProperties(const GeneratorInput& in, const GeneratedSection& g, Refusal& r) {
    const bool metric = in.units != kUnitsUS;
    const double in1 = metric ? 1.0 / kInToM : 1.0;  // the section's unit in inches
    const double in2 = in1 * in1, in4 = in2 * in2;
    const OutlineSectionProperties& p = g.properties;
    const Slot extent = ExtentSlot(in);
    // The properties a section is given, each within the range it takes, in inches; a US
    // section's are rounded, so that one too small rounds to nothing.
    const struct {
        double inches;
        const platform::DeclaredField& field;
        Slot sizedBy;
    } properties[] = {
        {p.area * in2, decl::kSectionArea, extent},
        {p.inertia * in4, decl::kSectionInertia, D1},
        {p.inertiaY * in4, decl::kSectionIyy, WidthSlot(in)},
        {g.torsionConstant * in4, decl::kTorsionConstant, extent},
        {p.volumeToSurface * in1, decl::kSectionVolumeToSurface, extent},
    };
    for (const auto& q : properties) {
        if (q.field.range.Holds(q.inches) && q.inches > 0) continue;
        const platform::FieldUnit& unit = q.field.unit;
        platform::NumberRange takes = unit.Shown(q.field.range, metric);
        takes.minOpen = true;  // each of them exists: above 0
        const std::string value =
            std::isfinite(q.inches)
                ? FormatNumber(unit.Shown(q.inches, metric)) + " " + unit.Name(metric)
                : "not a number";
        return r.Dimension(q.sizedBy, r.Held(q.sizedBy) + " gives a section whose " + q.field.name +
                                          " is " + value + ": a section's " + q.field.name +
                                          " is " + RangeWords(takes, unit.Name(metric)) + ".");
    }
}

void CheckRounding(const GeneratorInput& in, const GeneratedSection& g, Refusal& r) {
    if (in.units != kUnitsUS) return;
    // A US section's area and inertias are given in whole in2 and in4 and its centroid to a
    // hundredth: for a small section that is more than the section rule allows them to stray
    // from what a shape of its height and width can have. The shape itself is one.
    const auto fault = SectionPropertiesFault(PropertiesOf(SectionRecordOf(g, in.units)), false);
    if (!fault) return;
    GeneratedSection exact = g;
    const SectionShape& s = g.shape;
    if (const auto p = ComputeSectionProperties(s.outlineCount, s.outline, s.voidCount,
                                                s.voidOutline, s.circleCount, s.circles, false))
        exact.properties = *p;
    if (SectionPropertiesFault(PropertiesOf(SectionRecordOf(exact, in.units)), false)) return;
    const Slot width = WidthSlot(in);
    const Slot smaller = Value(in, width) < in.depths[1] ? width : D1;
    r.Dimension(smaller, r.Held(smaller) +
                             " makes a section too small for its properties in whole square "
                             "inches and inches to the fourth: " +
                             fault->reason);
}

void CheckStrandTemplate(const GeneratorInput& in, const SectionStrandTemplate& t, Refusal& r) {
    if (t.columnCount >= 1) return;
    // The dimension that makes room across the bottom row: the bottom flange's width, or the
    // width that places the webs (the legs of a double tee).
    Slot s = B1;
    switch (in.type) {
        case kGenIGirder:
        case kGenDeckedBulbTee:
        case kGenUBeamB:
            s = B2;
            break;
        case kGenDoubleTee:
            s = B5;
            break;
        default:
            break;
    }
    const double pitch = InUnits(kTemplatePitchInches, in.units);
    r.Dimension(s, r.Held(s) +
                       " leaves no place for a pair of strands in the bottom row of the strand "
                       "template: a strand stands " +
                       r.Length(pitch) + " from an edge or a web, and " + r.Length(pitch) +
                       " from the next.");
}

}  // namespace kordel::section_generator_detail
