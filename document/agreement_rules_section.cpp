// The rules of the girder section and its outline: properties a shape can have, an outline that
// holds them, template rows within the height, and the creep's volume-to-surface ratio that the
// shape bounds. Declared in agreement_rules.h; walked over a design for DesignAgreementFault.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "document/agreement_rules.h"
#include "document/agreement_rules_parts.h"
#include "document/code_edition.h"
#include "document/field_declarations.h"
#include "document/field_ranges.h"
#include "document/input_ranges.h"
#include "document/model_loads.h"
#include "document/model_materials.h"
#include "document/model_options.h"
#include "document/model_prestress.h"
#include "document/model_project.h"
#include "document/model_section.h"
#include "document/outline_rules.h"
#include "document/pattern_totals.h"
#include "document/plane_geometry.h"
#include "document/polygon.h"
#include "document/quantity_bounds.h"
#include "document/rebar_layout.h"
#include "document/strand_groups.h"
#include "document/unit_conversions.h"
#include "platform/text_encoding.h"
#include "platform/text_format.h"

namespace kordel {

using namespace agreement;

namespace {

/// Metric factors from inches: m, m2, m4.
constexpr double kMetrePerInch = 0.0254;
constexpr double kSquareMetrePerSquareInch = 0.00064516;
constexpr double kMetre4PerInch4 = 4.162314256e-7;

/// A section value in the units a design shows, with its unit.
class SectionWords {
  public:
    explicit SectionWords(bool metric) : m_metric(metric) {}
    std::string Length(double in) const {
        return m_metric ? FormatNumber(in * kMetrePerInch) + " m" : FormatNumber(in) + " in";
    }
    std::string Area(double in2) const {
        return m_metric ? FormatNumber(in2 * kSquareMetrePerSquareInch) + " m2"
                        : FormatNumber(in2) + " in2";
    }
    std::string Inertia(double in4) const {
        return m_metric ? FormatNumber(in4 * kMetre4PerInch4) + " m4" : FormatNumber(in4) + " in4";
    }

  private:
    bool m_metric;
};

}  // namespace

double OutlineWidth(const double (*points)[kPointValueCount], int count) {
    if (count < 3) return 0.0;
    double least = points[0][kPointX], most = points[0][kPointX];
    for (int i = 1; i < count; ++i) {
        least = std::min(least, points[i][kPointX]);
        most = std::max(most, points[i][kPointX]);
    }
    return most - least;
}

SectionProperties PropertiesOf(const SectionModel& s) {
    SectionProperties p;
    p.height = s.m_dSectionHeight;
    p.centroid = s.m_dSectionYb;
    p.area = s.m_dSectionArea;
    p.inertia = s.m_dSectionIxx;
    p.topFlangeWidth = s.m_dTopFlangeWidth;
    p.topFlangeThickness = s.m_dTopFlangeThickness;
    p.bottomFlangeWidth = s.m_dBottomFlangeWidth;
    p.bottomFlangeThickness = s.m_dBottomFlangeThickness;
    p.outlineWidth =
        OutlineWidth(s.m_adOutline, std::clamp(s.m_nOutlinePointCount, 0, kMaxOutlinePoints));
    p.webCount = s.m_nWebCount;
    p.webWidth = s.m_dWebWidth;
    return p;
}

std::optional<RuleFault> SectionPropertiesFault(const SectionProperties& s, bool metric) {
    const SectionWords w(metric);
    // The empty section of a design not built yet.
    if (s.height == 0 && s.area == 0 && s.inertia == 0 && s.centroid == 0) return std::nullopt;

    const double h = s.height, A = s.area, I = s.inertia, yb = s.centroid;
    if (!(h > 0))
        return Fault("The section height is " + w.Length(h) + "; a girder section has a height.",
                     kSectionRuleHeight);
    if (!(A > 0))
        return Fault("The section area is " + w.Area(A) + "; a girder section has an area.",
                     kSectionRuleArea);
    if (!(I > 0))
        return Fault("Ixx is " + w.Inertia(I) + "; a girder section has a moment of inertia.",
                     kSectionRuleInertia);
    if (!(yb > 0 && yb < h))
        return Fault("The centroid (cg) lies " + w.Length(yb) +
                         " above the bottom, outside the section height of " + w.Length(h) +
                         ": it lies above 0 and below " + w.Length(h) + ".",
                     kSectionRuleCentroid);

    // The flanges lie within the height and, where the section has an outline, its width.
    const struct {
        const char* name;
        double value;
        int field;
    } thicknesses[] = {
        {"top flange", s.topFlangeThickness, kSectionRuleTopFlangeThickness},
        {"bottom flange", s.bottomFlangeThickness, kSectionRuleBottomFlangeThickness},
    };
    // The flanges may take the whole height (a double tee's bottom flange is its legs, below
    // its flange): the thicknesses and the height, each converted from metres, agree to
    // round-off.
    for (const auto& t : thicknesses) {
        if (t.value > WithRoundOff(h))
            return Fault(std::string("The ") + t.name + " thickness of " + w.Length(t.value) +
                             " is more than the section height of " + w.Length(h) + ".",
                         t.field);
    }
    if (s.topFlangeThickness + s.bottomFlangeThickness > WithRoundOff(h))
        return Fault("The top and bottom flanges (" + w.Length(s.topFlangeThickness) + " and " +
                         w.Length(s.bottomFlangeThickness) +
                         " thick) take more than the section height of " + w.Length(h) + ".",
                     kSectionRuleBottomFlangeThickness);
    const double width = s.outlineWidth;
    if (width > 0) {
        const struct {
            const char* name;
            double value;
            int field;
        } widths[] = {
            {"top flange", s.topFlangeWidth, kSectionRuleTopFlangeWidth},
            {"bottom flange", s.bottomFlangeWidth, kSectionRuleBottomFlangeWidth},
        };
        for (const auto& f : widths) {
            if (f.value > width * (1 + kRoundingAllowance))
                return Fault(std::string("The ") + f.name + " width of " + w.Length(f.value) +
                                 " is more than the width of the section outline, " +
                                 w.Length(width) + ".",
                             f.field);
        }
        if (A > h * width * (1 + kRoundingAllowance))
            return Fault("The area of " + w.Area(A) + " does not fit the section's height of " +
                             w.Length(h) + " and width of " + w.Length(width) + " (at most " +
                             w.Area(h * width) + ").",
                         kSectionRuleArea);
    }

    // The webs carry the shear (its stress is the shear over their width): they have a width,
    // and side by side they fit the section.
    const bool one = s.webCount == 1;
    const std::string webs = one ? "web" : "webs";
    if (s.webCount < 1)
        return Fault("The section has " + std::to_string(s.webCount) +
                         " webs: its webs carry the shear; a section has one or more, each of a "
                         "width above 0.",
                     kSectionRuleWebWidth);
    if (!(s.webWidth > 0))
        return Fault("The section's " + (one ? webs : std::to_string(s.webCount) + " " + webs) +
                         (one ? " is " : " are ") + w.Length(s.webWidth) + " wide: its " + webs +
                         (one ? " carries" : " carry") + " the shear, of a width above 0.",
                     kSectionRuleWebWidth);
    const double across = SectionWidth(s);
    const double allWebs = s.webCount * s.webWidth;
    if (across > 0 && allWebs > across * (1 + kRoundingAllowance))
        return Fault("The section's " + (one ? webs : std::to_string(s.webCount) + " " + webs) +
                         " of " + w.Length(s.webWidth) +
                         (one ? " is" : " take " + w.Length(allWebs) + ",") +
                         " wider than the section, " + w.Length(across) +
                         ": the webs lie within the section.",
                     kSectionRuleWebWidth);

    // The inertia of the area about its centroid: at most with the area at the top and the
    // bottom in the ratio that puts the centroid at yb (the variance of a distribution on
    // [0, h] with mean yb is at most yb (h - yb)), at least with the area in a band of the
    // section's full width about the centroid.
    const double most = A * yb * (h - yb);
    if (I > most * (1 + kRoundingAllowance))
        return Fault("Ixx of " + w.Inertia(I) + " is more than an area of " + w.Area(A) +
                         " with its cg " + w.Length(yb) + " above the bottom of a section " +
                         w.Length(h) + " high can have: at most " + w.Inertia(most) + ".",
                     kSectionRuleInertia);
    if (width > 0) {
        const double least = A * A * A / (12.0 * width * width);
        if (I < least * (1 - kRoundingAllowance))
            return Fault("Ixx of " + w.Inertia(I) + " is less than an area of " + w.Area(A) +
                             " in a section " + w.Length(width) + " wide can have: at least " +
                             w.Inertia(least) + ".",
                         kSectionRuleInertia);
    }
    return std::nullopt;
}

namespace {

/// The share of the section's height within which its typed height and centroid are its
/// outline's, with at least kWidthRoundingIn.
constexpr double kOutlineAgreement = 0.01;
/// What each web typed may exceed the outline's width through its centroid by, in: a width
/// typed to the inch, and the shear key's recess (0.75 in deep) that a box beam's or slab's typed
/// web leaves out where the key reaches the centroid's height.
constexpr double kWebAllowanceIn = 1.0;

/// What an outline gives of the section it draws, in.
struct OutlineMeasures {
    double bottom;    ///< lowest y of the outline
    double top;       ///< highest y of the outline
    double centroid;  ///< height of the net section's centroid
    double webs;      ///< net width through that centroid
};

std::optional<OutlineMeasures> MeasureOutline(const SectionModel& s) {
    const int n = std::clamp(s.m_nOutlinePointCount, 0, kMaxOutlinePoints);
    if (n < 3) return std::nullopt;
    const int nv = std::clamp(s.m_nVoidPointCount, 0, kMaxOutlinePoints);
    const int circles = std::clamp(s.m_nCircularVoidCount, 0, kMaxCircularVoids);
    OutlineMeasures m{s.m_adOutline[0][kPointY], s.m_adOutline[0][kPointY], 0, 0};
    for (int k = 1; k < n; ++k) {
        m.bottom = std::min(m.bottom, s.m_adOutline[k][kPointY]);
        m.top = std::max(m.top, s.m_adOutline[k][kPointY]);
    }
    double A = 0, y = 0, Av = 0, yv = 0;  // in2, in
    GetPointListAreaAndCentroid(n, s.m_adOutline, A, y);
    if (nv >= 3) GetPointListAreaAndCentroid(nv, s.m_adVoidOutline, Av, yv);
    double area = std::fabs(A) - std::fabs(Av);             // in2
    double moment = std::fabs(A) * y - std::fabs(Av) * yv;  // in3
    for (int c = 0; c < circles; ++c) {
        const double* v = s.m_adCircularVoid[c];
        const double a = kPi * v[kVoidRadius] * v[kVoidRadius];
        area -= a;
        moment -= a * v[kVoidCentreY];
    }
    if (!(area > 0)) return std::nullopt;
    m.centroid = moment / area;
    m.webs = NetWidthAt(PolygonEdges(n, s.m_adOutline), PolygonEdges(nv, s.m_adVoidOutline),
                        s.m_adCircularVoid, circles, m.centroid);
    return m;
}

}  // namespace

std::optional<RuleFault> OutlinePropertiesFault(const SectionModel& s, bool metric) {
    const std::optional<OutlineMeasures> m = MeasureOutline(s);
    if (!m) return std::nullopt;
    const SectionWords w(metric);
    const double h = s.m_dSectionHeight;  // in
    const double tolerance = std::max(kWidthRoundingIn, kOutlineAgreement * h);
    const std::string within =
        ": the properties typed are those of the shape drawn, within " + w.Length(tolerance) + ".";
    if (std::fabs(m->top - h) > tolerance || std::fabs(m->bottom) > tolerance)
        return Fault("The section's height of " + w.Length(h) + " is not its outline's: the " +
                         "outline runs from " + w.Length(m->bottom) + " to " + w.Length(m->top) +
                         " up" + within,
                     kSectionRuleHeight);
    if (std::fabs(m->centroid - s.m_dSectionYb) > tolerance)
        return Fault("The centroid (cg) of " + w.Length(s.m_dSectionYb) +
                         " is not the outline's, " + w.Length(m->centroid) + " above the bottom" +
                         within,
                     kSectionRuleCentroid);
    const double webs = s.m_nWebCount * s.m_dWebWidth;  // in
    const double most = m->webs + s.m_nWebCount * kWebAllowanceIn;
    if (webs > most) {
        const bool one = s.m_nWebCount == 1;
        return Fault("The section's " +
                         (one ? "web of " + w.Length(s.m_dWebWidth) + " is"
                              : std::to_string(s.m_nWebCount) + " webs of " +
                                    w.Length(s.m_dWebWidth) + " take " + w.Length(webs) + ",") +
                         " wider than its outline through its centroid, " + w.Length(m->webs) +
                         ": the webs typed are the outline's, at most " + w.Length(most) +
                         " together.",
                     kSectionRuleWebWidth);
    }
    return std::nullopt;
}

std::optional<RuleFault> SectionFault(const SectionModel& section, bool metric) {
    const std::string& name = section.m_strSectionName;
    if (name.size() > static_cast<std::size_t>(kMaxSectionNameChars))
        return Fault("The section name \"" + platform::EscapedText(name) + "\" has " +
                         std::to_string(name.size()) + " characters; a section name has at most " +
                         std::to_string(kMaxSectionNameChars) + ".",
                     kSectionRuleName);
    // The stages that follow a shape's own rules (the splitting steel's end zone, the end blocks,
    // the distribution factors) have none for a section of no type: only the empty section of a
    // design not built yet has none.
    const int type = section.m_nSectionType;
    if (section.m_dSectionHeight != 0 && !(type >= kSectionIGirder && type <= kSectionSpecial))
        return Fault("The section has type " + std::to_string(type) +
                         ", no section type: a girder section is an I-girder, box beam, U-beam, "
                         "slab, channel, decked bulb-tee or special section (1 to " +
                         std::to_string(kSectionSpecial) + ").",
                     kSectionRuleType);
    const struct {
        SectionInputGroup part;
        int field;
    } ranged[] = {{SectionInputGroup::Properties, kSectionRuleProperties},
                  {SectionInputGroup::Coordinates, kSectionRuleCoordinates},
                  {SectionInputGroup::Template, kSectionRuleTemplate}};
    for (const auto& r : ranged) {
        if (auto why = FirstSectionValueOutOfRange(section, r.part, metric))
            return Fault(*why, r.field);
    }
    if (auto f = OutlineFault(section, metric)) return f;
    if (auto f = SectionPropertiesFault(PropertiesOf(section), metric)) return f;
    // The template rows in use, weighed in the units the design shows, as its dialog does.
    if (section.m_dSectionHeight > 0) {
        const auto shown = [metric](double in) { return metric ? ConvertInchesMeters(1, in) : in; };
        const int rows = std::clamp(section.m_nTemplateRowCount, 0, kMaxPatternRows);
        for (int r = 0; r < rows; ++r) {
            if (auto f = TemplateRowFault(r + 1,
                                          shown(section.m_adStrandTemplate[r][kTemplateElevation]),
                                          shown(section.m_dSectionHeight), metric ? "m" : "in")) {
                f->field = kSectionRuleTemplateRow;
                return f;
            }
        }
    }
    return OutlinePropertiesFault(section, metric);
}

platform::NumberRange TemplateElevationRange(double height) {
    return platform::Between(0, height);
}

std::optional<RuleFault> TemplateRowFault(int row, double elevation, double height,
                                          const char* unit) {
    if (TemplateElevationRange(height).Holds(elevation)) return std::nullopt;
    return Fault("Template row " + std::to_string(row) + " lies at " + Length(elevation, unit) +
                     ", outside the section height of " + Length(height, unit) +
                     ": a row lies between 0 and " + Length(height, unit) + ".",
                 row);
}

double SectionWidth(const SectionProperties& section) {
    if (section.outlineWidth > 0) return section.outlineWidth;
    return std::max(section.topFlangeWidth, section.bottomFlangeWidth);
}

std::optional<RuleFault> VolumeToSurfaceFault(double ratioIn, double areaIn2, double widthIn,
                                              bool metric) {
    if (!(areaIn2 > 0 && widthIn > 0)) return std::nullopt;
    const double most = areaIn2 / widthIn;  // in
    if (ratioIn <= WithRoundOff(most)) return std::nullopt;
    const SectionWords w(metric);
    return Fault("The girder's V/S of " + Held(decl::kVolumeToSurface, ratioIn, metric) +
                     " is more than its section's area over its width, " +
                     Held(decl::kVolumeToSurface, most, metric) + " (" + w.Area(areaIn2) +
                     " over " + w.Length(widthIn) +
                     "): V/S is the area over the surface exposed to drying, and a girder dries "
                     "at least over its width, seen from below the bridge.",
                 0);
}

namespace agreement {

void SectionPartBreaks(const DesignParts& d) {
    if (auto f = SectionFault(d.section, d.metric)) {
        // The strand template is laid out from Prestressing (Pretensioning), the coordinates
        // from Section Properties.
        const bool strandTemplate =
            f->field == kSectionRuleTemplate || f->field == kSectionRuleTemplateRow;
        d.Break(f->reason, strandTemplate                        ? &ways::kStrandTemplate
                           : f->field == kSectionRuleCoordinates ? &ways::kSectionCoordinates
                                                                 : d.First());
    }
    const SectionProperties shape = PropertiesOf(d.section);
    d.Mend(&ways::kLossParameters);
    if (auto f = VolumeToSurfaceFault(d.section.m_dVolumeToSurface, d.section.m_dSectionArea,
                                      SectionWidth(shape), d.metric))
        d.Break(f->reason);
}

}  // namespace agreement
}  // namespace kordel
