// The checks of the parametric sections: the dimensions of each type before its outline is
// built, and the built outline (finite, a simple closed chain, its voids within it and apart,
// concrete left around the circular voids).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "document/quantity_bounds.h"
#include "engine/core/polygon.h"
#include "libraries/section_generator_shared.h"

namespace kordel::section_generator_detail {

// ---- Checks -------------------------------------------------------------------------------------

namespace {

/// The first dimension fault found, in the order of the calls.
class DimensionChecks {
  public:
    explicit DimensionChecks(const GeneratorInput& in) : m_in(in) {}

    void Positive(Slot s, const char* meaning) {
        if (Finite(s, meaning) && !(Value(m_in, s) > 0.0)) {
            Fail(Name(s) + " (" + meaning + ") must be greater than 0.");
        }
    }
    void NotNegative(Slot s, const char* meaning) {
        if (Finite(s, meaning) && !(Value(m_in, s) >= 0.0)) {
            Fail(Name(s) + " (" + meaning + ") cannot be negative.");
        }
    }
    /// Refuses unless `ok` (a comparison false for NaN).
    void Require(bool ok, const std::string& message) {
        if (!ok) Fail(message);
    }
    const std::string& Error() const { return m_error; }

  private:
    bool Finite(Slot s, const char* meaning) {
        if (std::isfinite(Value(m_in, s))) return true;
        Fail(Name(s) + " (" + meaning + ") is not a number.");
        return false;
    }
    void Fail(const std::string& message) {
        if (m_error.empty()) m_error = message;
    }
    const GeneratorInput& m_in;
    std::string m_error;
};

/// A length in the section's unit for a message: "12 in", "0.3048 m".
std::string Length(double v, int units) {
    return FormatNumber(v) + (units == kUnitsUS ? " in" : " m");
}

void CheckIGirderFamily(const GeneratorInput& in, DimensionChecks& c) {
    const bool decked = in.type == kGenDeckedBulbTee;
    const IGirderSlots& slot = decked ? kDeckedSlots : kIGirderSlots;
    const FilletMode mode = ModeOf(in);
    const bool web = mode == FilletMode::WebOnly || mode == FilletMode::Both;
    const bool flange = mode == FilletMode::FlangeOnly || mode == FilletMode::Both;
    const double* B = in.widths;
    const double* D = in.depths;

    if (decked) c.Positive(B1, "deck width");
    c.Positive(slot.flangeWidth, "top flange width");
    c.Positive(B2, "bottom flange width");
    c.Positive(B3, "web width");
    c.Positive(D1, "overall depth");
    c.Positive(D2, "top flange thickness at its edge");
    c.NotNegative(D3, "rise of the top flange's underside");
    c.NotNegative(D6, "rise of the bottom flange's top");
    c.Positive(D7, "bottom flange thickness at its edge");
    if (decked) c.Positive(D8, "deck thickness");
    if (!web) {
        c.NotNegative(B4, "chamfer width under the top flange");
        c.NotNegative(B5, "chamfer width over the bottom flange");
        c.NotNegative(D4, "chamfer depth under the top flange");
        c.NotNegative(D5, "chamfer depth over the bottom flange");
    }
    if (flange) {
        c.NotNegative(slot.topFlangeRadius, "radius of the top flange corner");
        c.NotNegative(slot.bottomFlangeRadius, "radius of the bottom flange corner");
    }
    if (web) {
        c.NotNegative(slot.topWebRadius, "radius of the web fillet under the top flange");
        c.NotNegative(slot.bottomWebRadius, "radius of the web fillet over the bottom flange");
    }
    const std::string flangeName = Name(slot.flangeWidth);
    if (web) {
        c.Require(Value(in, slot.flangeWidth) >= B[3],
                  "The top flange width " + flangeName + " cannot be less than the web width B3.");
        c.Require(B[2] >= B[3], "The bottom flange width B2 cannot be less than the web width B3.");
    } else {
        c.Require(Value(in, slot.flangeWidth) >= B[3] + 2 * B[4],
                  "The top flange width " + flangeName +
                      " cannot be less than the web width B3 and its chamfers B4.");
        c.Require(B[2] >= B[3] + 2 * B[5],
                  "The bottom flange width B2 cannot be less than the web width B3 and its "
                  "chamfers B5.");
    }
    if (decked) {
        c.Require(B[1] >= B[6], "The deck width B1 cannot be less than the top flange width B6.");
    }
    const double deck = decked ? D[8] : 0.0;
    const double stacked =
        web ? deck + D[2] + D[3] + D[6] + D[7] : deck + D[2] + D[3] + D[4] + D[5] + D[6] + D[7];
    c.Require(stacked <= D[1], std::string("The depths of the flanges") +
                                   (web ? "" : " and chamfers") + (decked ? " and the deck" : "") +
                                   " add up to more than the overall depth D1.");
}

void CheckBoxBeam(const GeneratorInput& in, DimensionChecks& c) {
    const double* B = in.widths;
    const double* D = in.depths;
    c.Positive(B1, "overall width");
    c.Positive(B2, "web width");
    c.NotNegative(B3, "width of the right web");
    c.NotNegative(B4, "chamfer width in the void");
    c.Positive(D1, "overall depth");
    c.Positive(D2, "top slab thickness");
    c.Positive(D3, "bottom slab thickness");
    c.NotNegative(D4, "chamfer depth in the void");
    c.Require(B[1] > 2 * (B[2] + B[4]),
              "The overall width B1 must exceed twice the web width B2 and the chamfer B4.");
    c.Require(D[1] > D[2] + D[3] + 2 * D[4],
              "The overall depth D1 must exceed the slabs D2 and D3 and twice the chamfer D4.");
    const ShearKeyDimensions key = KeyInUnits(kBoxShearKey, in.units);
    const double keyDepth = static_cast<double>(key.upper) + static_cast<double>(key.lower);
    c.Require(D[1] >= keyDepth, "The overall depth D1 must be at least the " +
                                    Length(keyDepth, in.units) + " of the shear keys.");
}

void CheckUBeamA(const GeneratorInput& in, DimensionChecks& c) {
    const double* D = in.depths;
    c.Positive(B1, "bottom width");
    c.Positive(B2, "width of the web top");
    c.NotNegative(B3, "ledge width");
    c.Positive(B4, "web thickness");
    c.NotNegative(B5, "haunch width");
    c.Positive(D1, "overall depth");
    c.NotNegative(D2, "ledge depth");
    c.NotNegative(D3, "depth of the face below the ledge");
    c.NotNegative(D4, "chamfer depth");
    c.NotNegative(D5, "haunch depth");
    c.Positive(D6, "bottom slab thickness");
    c.Positive(D7, "web slope, rise per unit of run");
    c.Require(D[2] + D[3] + D[4] + D[5] + D[6] <= D[1],
              "The depths D2 to D6 add up to more than the overall depth D1.");
}

void CheckUBeamB(const GeneratorInput& in, DimensionChecks& c) {
    const double* B = in.widths;
    const double* D = in.depths;
    c.Positive(B1, "overall top width");
    c.Positive(B2, "bottom width");
    c.NotNegative(B3, "width of the chamfer under the overhang");
    c.Positive(B4, "top flange width");
    c.Positive(B5, "web thickness");
    c.NotNegative(B6, "haunch width");
    c.Positive(D1, "overall depth");
    c.Positive(D2, "overhang thickness");
    c.NotNegative(D3, "chamfer depth under the overhang");
    c.NotNegative(D4, "depth of the inner face");
    c.NotNegative(D5, "haunch depth");
    c.Positive(D6, "bottom slab thickness");
    // The slope of the webs divides by both of these.
    c.Require(D[1] > D[2] + D[3], "The overall depth D1 must exceed D2 + D3.");
    c.Require(B[1] > B[2] + 2 * B[3], "The overall top width B1 must exceed B2 + 2 x B3.");
    c.Require(D[4] + D[5] + D[6] <= D[1],
              "The depths D4 to D6 add up to more than the overall depth D1.");
}

void CheckSlab(const GeneratorInput& in, DimensionChecks& c) {
    c.Positive(B1, "slab width");
    c.Positive(D1, "slab depth");
    const ShearKeyDimensions key = KeyInUnits(kSlabShearKey, in.units);
    const double keyDepth = static_cast<double>(key.upper) + static_cast<double>(key.lower);
    c.Require(in.depths[1] >= keyDepth, "The slab depth D1 must be at least the " +
                                            Length(keyDepth, in.units) + " of the shear keys.");
    c.Require(in.circularVoidCount >= 0 && in.circularVoidCount <= kMaxSlabVoids,
              "A slab holds 0 to " + std::to_string(kMaxSlabVoids) + " circular voids.");
}

void CheckDoubleTee(const GeneratorInput& in, DimensionChecks& c) {
    const double* B = in.widths;
    const double* D = in.depths;
    c.Positive(B1, "flange width");
    c.Positive(B2, "leg width at the top");
    c.Positive(B3, "leg width at the bottom");
    c.Positive(D1, "overall depth");
    c.Positive(D2, "flange thickness");
    const int legs = LegCount(in);
    c.Require(legs >= kMinDoubleTeeLegs && legs <= kMaxDoubleTeeLegs,
              "The number of legs B6 must be 2 or 3.");
    c.Require(D[1] > D[2], "The overall depth D1 must exceed the flange thickness D2.");
    const double widest = std::max(B[2], B[3]);  // widest part of a leg
    c.Require(B[5] >= widest, "The leg spacing B5 cannot be less than the leg widths B2 and B3.");
    c.Require(B[4] >= widest / 2, "The first leg (B4) must lie within the flange.");
    const double needed = (legs - 1) * B[5] + B[4] + widest / 2;
    c.Require(B[1] >= needed, "The flange width B1 must be at least " + Length(needed, in.units) +
                                  " to hold the legs.");
}

}  // namespace

/// The dimension checks of `in`'s type; the first fault, or empty.
std::string CheckDimensions(const GeneratorInput& in) {
    DimensionChecks c(in);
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
            CheckSlab(in, c);
            break;
        case kGenDoubleTee:
            CheckDoubleTee(in, c);
            break;
        default:
            return "There is no section type " + std::to_string(in.type) + ".";
    }
    return c.Error();
}

// ---- Checks of the built outline ----------------------------------------------------------------

namespace {

Pt At(PointList p, int i) {
    return {p[i][kPointX], p[i][kPointY]};
}

/// (b - a) x (c - a).
double Orient(Pt a, Pt b, Pt c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// True when p, collinear with a and b, lies on the segment a b.
bool WithinSegment(Pt a, Pt b, Pt p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

/// True when the segments a b and c d have a point in common.
bool SegmentsMeet(Pt a, Pt b, Pt c, Pt d) {
    const double o1 = Orient(a, b, c);
    const double o2 = Orient(a, b, d);
    const double o3 = Orient(c, d, a);
    const double o4 = Orient(c, d, b);
    if (((o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0)) && ((o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0))) {
        return true;
    }
    return (o1 == 0 && WithinSegment(a, b, c)) || (o2 == 0 && WithinSegment(a, b, d)) ||
           (o3 == 0 && WithinSegment(c, d, a)) || (o4 == 0 && WithinSegment(c, d, b));
}

/// True when the closed chain (last point = first, no two consecutive points equal) is a simple
/// polygon: edges meet only where they follow each other, and there only at their common point.
bool IsSimpleClosedChain(int n, PointList p) {
    if (n < 4 || p[0][kPointX] != p[n - 1][kPointX] || p[0][kPointY] != p[n - 1][kPointY]) {
        return false;
    }
    const int edges = n - 1;
    for (int i = 0; i < edges; ++i) {
        for (int j = i + 1; j < edges; ++j) {
            const Pt a = At(p, i), b = At(p, i + 1), c = At(p, j), d = At(p, j + 1);
            if (j == i + 1) {
                // Following edges share b = c: they may not fold back over each other.
                if (Orient(a, b, d) == 0 && (WithinSegment(a, b, d) || WithinSegment(c, d, a))) {
                    return false;
                }
            } else if (i == 0 && j == edges - 1) {
                // The last edge ends where the first begins (d = a).
                if (Orient(a, b, c) == 0 && (WithinSegment(a, b, c) || WithinSegment(c, d, b))) {
                    return false;
                }
            } else if (SegmentsMeet(a, b, c, d)) {
                return false;
            }
        }
    }
    return true;
}

/// True when q lies inside the closed chain (even-odd rule).
bool Inside(int n, PointList p, Pt q) {
    std::vector<Pt> chain;
    for (int i = 0; i < n; ++i) chain.push_back(At(p, i));
    return EvenOddInside(chain, q);
}

bool AllFinite(int n, const double (*values)[kPointValueCount]) {
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(values[i][kPointX]) || !std::isfinite(values[i][kPointY])) return false;
    }
    return true;
}

}  // namespace

/// The fault of a built shape whose dimensions passed their checks, or empty.
std::string CheckShape(const SectionShape& s, int type) {
    const char* what = type == kGenSlab ? "slab" : "section";
    if (!AllFinite(s.outlineCount, s.outline) || !AllFinite(s.voidCount, s.voidOutline)) {
        return "The dimensions give a section outline that is not finite.";
    }
    if (!IsSimpleClosedChain(s.outlineCount, s.outline)) {
        return "The dimensions give a section outline that crosses itself.";
    }
    if (s.voidCount > 0) {
        if (!IsSimpleClosedChain(s.voidCount, s.voidOutline)) {
            return "The dimensions give a void that crosses itself.";
        }
        for (int i = 0; i + 1 < s.voidCount; ++i) {
            for (int j = 0; j + 1 < s.outlineCount; ++j) {
                if (SegmentsMeet(At(s.voidOutline, i), At(s.voidOutline, i + 1), At(s.outline, j),
                                 At(s.outline, j + 1))) {
                    return "The void meets the outline of the section.";
                }
            }
        }
        if (!Inside(s.outlineCount, s.outline, At(s.voidOutline, 0))) {
            return "The void lies outside the section.";
        }
    }
    for (int i = 0; i < s.circleCount; ++i) {
        const double* ci = s.circles[i];
        const Pt centre{ci[kVoidCentreX], ci[kVoidCentreY]};
        const std::string name = "Circular void " + std::to_string(i + 1);
        const double r = ci[kVoidRadius];
        if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(r)) {
            return name + " is not given by finite numbers.";
        }
        if (r < 0) return name + " has a negative radius.";
        bool inside = Inside(s.outlineCount, s.outline, centre);
        for (int j = 0; inside && j + 1 < s.outlineCount; ++j) {
            inside = DistanceToSegment(At(s.outline, j), At(s.outline, j + 1), centre) >= r;
        }
        if (!inside) return name + " does not lie within the " + what + ".";
        for (int k = 0; k < i; ++k) {
            const double* ck = s.circles[k];
            const double apart =
                std::hypot(ck[kVoidCentreX] - centre.x, ck[kVoidCentreY] - centre.y);
            if (apart < r + ck[kVoidRadius]) {
                return "Circular voids " + std::to_string(k + 1) + " and " + std::to_string(i + 1) +
                       " overlap.";
            }
        }
    }
    if (type == kGenSlab) {
        if (!(s.topFlangeThickness > 0)) {
            return "The circular voids leave no concrete above and below them: the largest "
                   "diameter reaches the slab depth D1.";
        }
        if (!(s.webWidth > 0)) {
            return "The circular voids leave no web: their diameters add up to the slab width B1 "
                   "or more.";
        }
    }
    return {};
}

}  // namespace kordel::section_generator_detail
