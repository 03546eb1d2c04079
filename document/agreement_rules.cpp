#include "document/agreement_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

namespace {

/// Lengths along the girder agree within this length, ft (a thousandth of a foot, 0.3 mm, as the
/// segment table's sum is checked), as the cross-section makes the bridge width: one length
/// whatever the units shown, so that a design that agrees in one unit system agrees in the
/// other. A thousandth of each design's own unit let a metric design open that its save in US
/// units refused.
constexpr double kLengthToleranceFt = 0.001;

/// kLengthToleranceFt in the unit `unit` ("m" or "ft") of the lengths weighed, with the last
/// bits of a typed 0.001 to spare.
double LengthTolerance(const char* unit) {
    const bool metres = unit != nullptr && unit[0] == 'm';
    return (metres ? ConvertFeetMeters(1, kLengthToleranceFt) : kLengthToleranceFt) + 1e-9;
}

/// The cross-section makes the bridge width within this length, ft (0.3 mm): one length
/// whatever the units shown, so that a design that agrees in one unit system agrees in the
/// other (a thousandth of a metre is more than three thousandths of a foot).
constexpr double kCrossSectionToleranceFt = 0.001;

/// A girder's bearing stands at its support, within this share of the span from the support
/// line: the span's end twentieth, ahead of the stations the span is checked at.
constexpr double kBearingReachOfSpan = 0.05;

/// A value converted to the units a design shows and back (a metric design's lengths in m)
/// differs from what was typed in its last bits: a limit one of the dialogs holds exactly takes
/// this much of its own size to spare when the reader weighs a stored value against it.
constexpr double kRoundOff = 1e-9;

/// `limit` widened by the round-off of a unit conversion.
double WithRoundOff(double limit) {
    return limit + kRoundOff * std::max(1.0, std::fabs(limit));
}

/// Section properties read from a library or typed are rounded (an area to the square inch,
/// a centroid to a tenth): the bounds of the shape rule take them with this much to spare.
constexpr double kRoundingAllowance = 0.01;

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

RuleFault Fault(std::string reason, int field) {
    return RuleFault{std::move(reason), field};
}

std::string Length(double v, const char* unit) {
    return FormatNumber(v) + " " + unit;
}

/// `us`, a value of `field` in US units, as the design shows it, with its unit: "-80 in",
/// "-2032 mm".
std::string Held(const platform::DeclaredField& field, double us, bool metric) {
    const std::string unit = field.unit.Name(metric);
    return FormatNumber(field.unit.Shown(us, metric)) + (unit.empty() ? "" : " " + unit);
}

/// The vehicle rules over `count` axle rows read by `axle(i)` as {min, max}.
template <class Axle>
std::optional<RuleFault> AxleRowsFault(const std::string& what, int count, Axle axle,
                                       bool includeTandem, double tandemSpacing) {
    for (int i = 0; i + 1 < count; ++i) {
        const auto [minSpacing, maxSpacing] = axle(i);
        if (auto fault = AxleSpacingFault(i, minSpacing, maxSpacing, "ft")) {
            fault->reason = what + ": " + fault->reason;
            return fault;
        }
    }
    if (auto fault = TandemSpacingFault(includeTandem, tandemSpacing)) {
        fault->reason = what + ": " + fault->reason;
        return fault;
    }
    return std::nullopt;
}

}  // namespace

// ---- The girder section ------------------------------------------------------------------------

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
    if (section.m_dSectionHeight != 0 && !(type >= kSectionIGirder && type <= kLastSectionType))
        return Fault("The section has type " + std::to_string(type) +
                         ", no section type: a girder section is an I-girder, box beam, U-beam, "
                         "slab, channel, decked bulb-tee or special section (1 to " +
                         std::to_string(kLastSectionType) + ").",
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

// ---- Lengths along the girder -------------------------------------------------------------------

std::optional<RuleFault> SegmentSumFault(int segments, const double (*rows)[2], double girderLength,
                                         const char* unit) {
    const int n = std::clamp(segments, 0, kMaxSegmentSlots);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        if (!(rows[i][kSegmentLength] > 0))
            return Fault("Segment " + std::to_string(i + 1) + " has a length of " +
                             Length(rows[i][kSegmentLength], unit) +
                             "; every segment of a spliced girder has a length.",
                         i);
        sum += rows[i][kSegmentLength];
        if (i + 1 < n) sum += rows[i][kSegmentClosure];
    }
    if (std::fabs(sum - girderLength) > LengthTolerance(unit))
        return Fault(
            "Sum of segment lengths and closure pours must equal overall girder length: they "
            "sum to " +
                Length(sum, unit) + " and the girder is " + Length(girderLength, unit) + " long.",
            -1);
    return std::nullopt;
}

std::optional<RuleFault> GirderInSpanFault(int span, double spanLength, double girderLength,
                                           double offsetLeft, double padLeft, double padRight,
                                           const char* unit) {
    // The empty span of a design not built yet.
    if (spanLength == 0 && girderLength == 0 && offsetLeft == 0 && padLeft == 0 && padRight == 0)
        return std::nullopt;
    const std::string head = "Span " + std::to_string(span) + ": the girder ";
    if (padLeft < 0 || padRight < 0)
        return Fault(head + "bears beyond its " + (padLeft < 0 ? "left" : "right") +
                         " end: a pad offset of " + Length(padLeft < 0 ? padLeft : padRight, unit) +
                         "; a bearing lies on its girder, 0 or more from its end.",
                     padLeft < 0 ? kSpanRulePadLeft : kSpanRulePadRight);
    const double tolerance = LengthTolerance(unit);  // in the design's unit
    if (!(girderLength - padLeft - padRight > tolerance))
        return Fault(head + "of " + Length(girderLength, unit) +
                         " leaves no length between its bearings, " + Length(padLeft, unit) +
                         " and " + Length(padRight, unit) + " from its ends.",
                     kSpanRuleGirderLength);
    const double leftBearing = offsetLeft + padLeft;
    if (leftBearing < -tolerance)
        return Fault(head + "bears " + Length(-leftBearing, unit) +
                         " before the span's left support line; its left offset is at least " +
                         Length(-padLeft, unit) + ".",
                     kSpanRuleGirderOffset);
    const double rightBearing = offsetLeft + girderLength - padRight;
    if (rightBearing > spanLength + tolerance)
        return Fault(head + "of " + Length(girderLength, unit) + " bears " +
                         Length(rightBearing - spanLength, unit) +
                         " beyond the span's right support line: with its offset and bearings it "
                         "is at most " +
                         Length(spanLength - offsetLeft + padRight, unit) + " long in a span of " +
                         Length(spanLength, unit) + ".",
                     kSpanRuleGirderLength);
    // Each bearing at its support, within the span's end twentieth of the support line.
    const double reach = kBearingReachOfSpan * spanLength + tolerance;
    const bool leftAway = leftBearing > reach;
    if (leftAway || rightBearing < spanLength - reach)
        return Fault(head + "of " + Length(girderLength, unit) + " bears " +
                         Length(leftAway ? leftBearing : spanLength - rightBearing, unit) +
                         " short of the span's " + (leftAway ? "left" : "right") +
                         " support line: a girder bears at its span's supports, within the span's "
                         "end twentieth (" +
                         Length(kBearingReachOfSpan * spanLength, unit) +
                         ") of each support line, where the continuous beam carries it.",
                     leftAway ? kSpanRuleGirderOffset : kSpanRuleGirderLength);
    return std::nullopt;
}

std::optional<RuleFault> CurrentSpanRowFault(const ProjectModel& p, bool metric) {
    const int s = p.m_nCurrentSpan;
    if (p.m_bContinuous == 0 || s < 1 || s > std::min(p.m_nSpans, kMaxSpanSlots - 1))
        return std::nullopt;
    const double G = p.m_dGirderLength, L = p.m_dDesignSpan;                      // ft
    const double row = p.m_adSpanGirderLength[s];                                 // ft
    const double left = p.m_adPadOffsetLeft[s], right = p.m_adPadOffsetRight[s];  // ft
    if (std::fabs(row - G) <= kLengthToleranceFt &&
        std::fabs(row - left - right - L) <= kLengthToleranceFt)
        return std::nullopt;
    const auto ft = [metric](const platform::DeclaredField& f, double v) {
        return Held(f, v, metric);
    };
    return Fault("The girder designed, " + ft(decl::kGirderLength, G) +
                     " long on a design span of " + ft(decl::kDesignSpan, L) +
                     ", is not the girder of span " + std::to_string(s) + " in the span layout, " +
                     ft(decl::kSpanGirderLength, row) + " long on bearings " +
                     ft(decl::kPadOffsetLeft, left) + " and " + ft(decl::kPadOffsetRight, right) +
                     " from its ends: the girder designed is the girder of its span.",
                 0);
}

std::optional<RuleFault> DesignSpanFault(double girderLength, double designSpan, double releaseSpan,
                                         const char* unit) {
    if (girderLength == 0 && designSpan == 0) return std::nullopt;
    if (designSpan > 0 && designSpan < girderLength) return std::nullopt;
    // A girder typed shorter than both spans: the release span is named too, so that both are
    // mended at once.
    const bool releaseLonger =
        ReleaseSpanFault(girderLength, releaseSpan, unit).has_value() && releaseSpan > girderLength;
    return Fault("The design span of " + Length(designSpan, unit) +
                     " does not lie within the girder length of " + Length(girderLength, unit) +
                     (releaseLonger ? ", and the release span of " + Length(releaseSpan, unit) +
                                          " is longer than the girder"
                                    : std::string()) +
                     ": design span must be less than overall length" +
                     (releaseLonger ? ", and the release span at most the girder length."
                                    : std::string(".")),
                 0);
}

std::optional<RuleFault> DebondedLengthFault(const std::string& what, double end, double mid,
                                             double girderLength, const char* unit) {
    if (end == 0 && mid == 0) return std::nullopt;
    if (end + mid < girderLength / 2) return std::nullopt;
    return Fault(what + ": debonded " + Length(end, unit) + " from each end and " +
                     Length(mid, unit) +
                     " either side of mid-length leaves no bonded length of the " +
                     Length(girderLength, unit) + " girder; End + Mid is less than " +
                     Length(girderLength / 2, unit) + ".",
                 mid > 0 && end < girderLength / 2 ? 1 : 0);
}

std::optional<RuleFault> BarLengthFault(const std::string& what, double start, double end,
                                        const char* unit) {
    if (start < end) return std::nullopt;
    return Fault(what + " starts at " + Length(start, unit) + " and ends at " + Length(end, unit) +
                     ": a bar's start lies before its end.",
                 0);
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

std::optional<RuleFault> ReleaseSpanFault(double girderLength, double releaseSpan,
                                          const char* unit) {
    // The empty design not built yet.
    if (girderLength == 0 && releaseSpan == 0) return std::nullopt;
    if (!(releaseSpan > 0))
        return Fault("The release span is " + Length(releaseSpan, unit) +
                         ": the girder rests on two supports at release, a span above 0 and at "
                         "most the girder length of " +
                         Length(girderLength, unit) + ".",
                     0);
    // At release the girder lifts off its bed onto supports near its ends: supports closer
    // together than half its length would hang a quarter of it out at each end, which no casting
    // bed does, and a span of nearly nothing gives no deflection at all.
    if (releaseSpan < 0.5 * girderLength - LengthTolerance(unit))
        return Fault("The release span of " + Length(releaseSpan, unit) +
                         " is shorter than half the girder length of " +
                         Length(girderLength, unit) +
                         ": the girder rests on supports near its ends at release, at least half "
                         "its length apart.",
                     0);
    if (releaseSpan <= girderLength + LengthTolerance(unit)) return std::nullopt;
    return Fault("The release span of " + Length(releaseSpan, unit) +
                     " is longer than the girder length of " + Length(girderLength, unit) +
                     ": the girder rests on its supports at release, so the release span is at "
                     "most the girder length.",
                 0);
}

std::optional<RuleFault> HandlingSupportsFault(const char* what, double left, double right,
                                               double girderLength, const char* unit) {
    if (!(girderLength > 0)) return std::nullopt;
    const std::string pair = std::string(what) + " " + Length(left, unit) +
                             " from the left end and " + Length(right, unit) +
                             " from the right end";
    if (!(left + right < girderLength))
        return Fault(pair + " leave no length of the " + Length(girderLength, unit) +
                         " girder between them: Left + Right must be less than the girder length.",
                     kSupportRuleBetween);
    // Each support on its own half: one past the middle would stand beyond the other end's
    // bearing, where the analysis takes it at that bearing, out of order with its partner.
    const double half = WithRoundOff(girderLength / 2.0);
    if (left > half || right > half)
        return Fault(pair + ": the " + (left > half ? "left" : "right") +
                         " support lies past mid-length of the " + Length(girderLength, unit) +
                         " girder; each support lies within half the girder (" +
                         Length(girderLength / 2.0, unit) + ") from its own end.",
                     left > half ? kSupportRuleLeft : kSupportRuleRight);
    return std::nullopt;
}

std::optional<RuleFault> StirrupZonesFault(const double (*zones)[kStirrupZoneValueCount], int count,
                                           bool symmetric, double girderLength, const char* unit) {
    const int stored = std::clamp(count, 0, kMaxStirrupZones);
    // A symmetric pattern is entered as its left half; the right half mirrors it.
    const int judged = symmetric ? stored / 2 : stored;
    const double limit = symmetric ? girderLength / 2.0 : girderLength;
    for (int k = 0; k < judged; ++k) {
        const double end = zones[k][kZoneEnd];
        const std::string zone =
            "Stirrup zone " + std::to_string(k + 1) + " ends at " + Length(end, unit);
        if (end > WithRoundOff(limit)) {
            return Fault(
                symmetric ? zone + ", beyond mid-length of the " + Length(girderLength, unit) +
                                " girder (" + Length(limit, unit) +
                                "): symmetric patterns cannot extend beyond midspan."
                          : zone + ", beyond the right end of the " + Length(girderLength, unit) +
                                " girder: asymmetric patterns cannot extend beyond R "
                                "end of beam.",
                kStirrupRuleBeyond);
        }
        const double before = k > 0 ? zones[k - 1][kZoneEnd] : 0.0;
        if (WithRoundOff(end) < before) {
            return Fault(zone + ", before " +
                             (k > 0 ? "zone " + std::to_string(k) + ", which ends at "
                                    : std::string("the girder's left end, at ")) +
                             Length(before, unit) +
                             ": the zones follow one another from the left end.",
                         kStirrupRuleBackwards);
        }
    }
    return std::nullopt;
}

std::optional<RuleFault> TendonProfileFault(int tendon, const double (*profile)[3],
                                            double girderLength, const char* unit) {
    const double start = profile[kProfileStart][kProfileX];
    const double end = profile[kProfileEnd][kProfileX];
    const double tolerance = LengthTolerance(unit);  // in the design's unit
    const bool fromLeftEnd = std::fabs(start) <= tolerance;
    if (fromLeftEnd && std::fabs(end - girderLength) <= tolerance) return std::nullopt;
    return Fault("Tendon " + std::to_string(tendon) + " runs from " + Length(start, unit) + " to " +
                     Length(end, unit) + " on the " + Length(girderLength, unit) +
                     " girder: the analysis takes a tendon from the girder's left end (0 " + unit +
                     ") to its right end (" + Length(girderLength, unit) + ").",
                 fromLeftEnd ? kProfileEnd : kProfileStart);
}

std::optional<RuleFault> EveryStrandDebondedFault(double strands, double debonded) {
    if (!(strands > 0) || strands > debonded) return std::nullopt;
    return Fault("Every one of the " + FormatNumber(strands) +
                     " strands is debonded at the girder ends (a debonded length at the end in "
                     "every strand group): cannot debond 100% of strands.",
                 0);
}

// ---- The deck and the girders across the bridge -------------------------------------------------

double SectionWidth(const SectionProperties& section) {
    if (section.outlineWidth > 0) return section.outlineWidth;
    return std::max(section.topFlangeWidth, section.bottomFlangeWidth);
}

double DeckWidthHeld(int beams, bool exterior, double spacingFt, double overhangFt,
                     double bridgeWidthFt) {
    if (beams <= 1) return 12.0 * bridgeWidthFt;
    const double spacing = 12.0 * spacingFt;  // in
    return exterior ? std::max(spacing, spacing / 2.0 + 12.0 * overhangFt) : spacing;
}

std::optional<RuleFault> DeckFault(const DeckValues& d, bool metric) {
    const auto held = [metric](const platform::DeclaredField& f, double v) {
        return Held(f, v, metric);
    };
    if (!(d.wearingSurface < d.deckThickness))
        return Fault("The wearing surface of " +
                         held(decl::kWearingSurfaceThickness, d.wearingSurface) +
                         " takes the whole " + held(decl::kDeckThickness, d.deckThickness) +
                         " deck: an integral wearing surface is part of the deck, thinner than it, "
                         "and the rest of the deck acts with the girder.",
                     kDeckRuleWearingSurface);
    // A negative haunch sets the girder's top into the deck: the deck is taken out around the
    // flange, so the girder goes no deeper than the flange, nor through the structural deck.
    const double structural = d.deckThickness - d.wearingSurface;  // in
    const bool flange = d.topFlangeThickness > 0;
    const double deepest = flange ? std::min(structural, d.topFlangeThickness) : structural;  // in
    if (d.haunchThickness < -WithRoundOff(deepest)) {
        const bool byFlange = flange && d.topFlangeThickness < structural;
        return Fault(
            "The haunch of " + held(decl::kHaunchThickness, d.haunchThickness) +
                " sets the girder " + held(decl::kHaunchThickness, -d.haunchThickness) +
                " into the deck, deeper than " +
                (byFlange
                     ? "its top flange of " + held(decl::kHaunchThickness, d.topFlangeThickness)
                     : "the structural deck of " + held(decl::kDeckThickness, structural)) +
                ": a negative haunch is at most as deep as the girder's top flange and the deck "
                "(less its wearing surface).",
            kDeckRuleHaunch);
    }
    // The deck covers the girder's top: its top flange, or its webs where they are the wider
    // (a U-beam's two narrow flanges) or the section gives no flange.
    const bool byFlange = d.topFlangeWidth > d.webWidth;
    const double covered = byFlange ? d.topFlangeWidth : d.webWidth;  // in
    if (!(d.deckWidth > 0 && d.deckWidth >= covered - kWidthRoundingIn &&
          d.deckWidth <= WithRoundOff(d.widthHeld) + kWidthRoundingIn))
        return Fault("The deck width of " + held(decl::kDeckWidth, d.deckWidth) +
                         " is not between the " +
                         (byFlange ? "girder's top flange of " : "webs' ") +
                         held(decl::kDeckWidth, covered) + " and the " +
                         held(decl::kDeckWidth, d.widthHeld) +
                         " the beam spacing gives the girder: a composite deck covers its "
                         "girder's top and reaches no further than the spacing.",
                     kDeckRuleDeckWidth);
    // The haunch, where it has a thickness, stands on the webs under the deck it carries.
    if (d.haunchThickness != 0 && !(d.haunchWidth > 0 && d.haunchWidth >= d.webWidth - kRoundOff &&
                                    d.haunchWidth <= WithRoundOff(d.deckWidth)))
        return Fault("The haunch width of " + held(decl::kHaunchWidth, d.haunchWidth) +
                         " is not between the webs' " + held(decl::kHaunchWidth, d.webWidth) +
                         " and the deck's " + held(decl::kHaunchWidth, d.deckWidth) +
                         ": a haunch stands on the girder's webs, under the deck it carries.",
                     kDeckRuleHaunchWidth);
    return std::nullopt;
}

std::optional<RuleFault> UserEffectiveWidthFault(double effectiveWidth, double deckWidth,
                                                 bool metric) {
    if (effectiveWidth <= WithRoundOff(deckWidth)) return std::nullopt;
    // Both widths in the unit the effective width is entered in (the deck's width is entered in
    // mm in a metric design, the effective width in m): one unit compares them.
    return Fault("The user-specified effective width of " +
                     Held(decl::kUserEffWidth, effectiveWidth, metric) +
                     " is wider than the deck width of " +
                     Held(decl::kUserEffWidth, deckWidth, metric) +
                     " that belongs to the girder: the effective width is a part of that deck.",
                 0);
}

std::optional<RuleFault> GirderSpacingFault(int beams, double spacingFt, double sectionWidthIn,
                                            bool metric) {
    if (beams <= 1) return std::nullopt;
    const double needed = sectionWidthIn * (1 - kRoundingAllowance);  // in
    if (spacingFt > 0 && 12.0 * spacingFt >= needed - kRoundOff) return std::nullopt;
    return Fault("The beam spacing of " + Held(decl::kBeamSpacing, spacingFt, metric) +
                     " sets the " + std::to_string(beams) + " girders, each " +
                     Held(decl::kTopFlangeWidth, sectionWidthIn, metric) +  // a section's width
                     " wide, into one another: girders stand side by side, a spacing at least "
                     "their width apart.",
                 0);
}

std::optional<RuleFault> CurbToCurbFault(double curbToCurbFt, double bridgeWidthFt, bool metric) {
    if (curbToCurbFt <= WithRoundOff(bridgeWidthFt) + kLengthToleranceFt) return std::nullopt;
    return Fault("The curb-to-curb width of " + Held(decl::kCurbToCurb, curbToCurbFt, metric) +
                     " is more than the bridge width of " +
                     Held(decl::kBridgeWidth, bridgeWidthFt, metric) +
                     ": the roadway lies within the bridge.",
                 0);
}

std::optional<RuleFault> CurbDistanceFault(double deFt, double overhangFt, double bridgeWidthFt,
                                           double webLocationIn, bool metric) {
    const double most = overhangFt;                                                // ft
    const double least = overhangFt - bridgeWidthFt / 2.0 - webLocationIn / 12.0;  // ft
    if (deFt <= most + kLengthToleranceFt && deFt >= least - kLengthToleranceFt)
        return std::nullopt;
    return Fault("de of " + Held(decl::kDe, deFt, metric) + " puts the curb " +
                     (deFt > most ? "beyond the edge of the deck" : "past the bridge's middle") +
                     ": with an overhang of " + Held(decl::kOverhang, overhangFt, metric) +
                     " on a bridge " + Held(decl::kBridgeWidth, bridgeWidthFt, metric) +
                     " wide, de lies from " + Held(decl::kDe, least, metric) + " to " +
                     Held(decl::kDe, most, metric) + ".",
                 0);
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

// ---- The girder ends ----------------------------------------------------------------------------

std::optional<RuleFault> EndBlockFault(int sectionType, double width, double length,
                                       double transition, double webWidthIn, double sectionWidthIn,
                                       double girderLengthFt, bool metric) {
    const bool iGirder = sectionType == kSectionIGirder;
    const bool solidEnds = sectionType == kSectionUBeam || sectionType == kSectionBoxBeam ||
                           sectionType == kSectionSlab;
    if (!iGirder && !solidEnds) return std::nullopt;
    if (iGirder) {
        // The block widens the web: from the web's own width out to the section's.
        const double widest =
            sectionWidthIn > 0 ? sectionWidthIn * (1 + kRoundingAllowance) : kLargestDimensionIn;
        if (width < webWidthIn - kRoundOff || width > widest)
            return Fault(
                "The end block width of " + Held(decl::kEndBlockWidth, width, metric) +
                    " is not between the web's " + Held(decl::kEndBlockWidth, webWidthIn, metric) +
                    " and the section's " + Held(decl::kEndBlockWidth, sectionWidthIn, metric) +
                    ": an end block widens the web, at most to the section's width.",
                kEndBlockRuleWidth);
    }
    const double zone = iGirder ? length + transition : length;  // ft
    if (zone <= WithRoundOff(girderLengthFt / 2.0)) return std::nullopt;
    return Fault("The end block" +
                     (iGirder ? " of " + Held(decl::kEndBlockLength, length, metric) +
                                    " with its transition of " +
                                    Held(decl::kEndBlockTransition, transition, metric) +
                                    " takes " + Held(decl::kEndBlockLength, zone, metric)
                              : " of " + Held(decl::kEndBlockLength, length, metric)) +
                     " at each end, more than half of the " +
                     Held(decl::kGirderLength, girderLengthFt, metric) +
                     " girder: the end zones of the two ends do not overlap.",
                 kEndBlockRuleLength);
}

EndDistances GirderEndDistances(const ProjectModel& p) {
    const double G = p.m_dGirderLength;  // ft
    const double L = p.m_dDesignSpan;    // ft
    const double symmetric = (G - L) / 2.0;
    const int s = p.m_nCurrentSpan;
    if (p.m_bContinuous == 0 || s < 1 || s > std::min(p.m_nSpans, kMaxSpans))
        return {symmetric, symmetric};
    const double left = p.m_adPadOffsetLeft[s];    // ft
    const double right = p.m_adPadOffsetRight[s];  // ft
    const bool placesGirder = std::fabs(left + right - (G - L)) <= kLengthToleranceFt &&
                              std::fabs(p.m_adSpanGirderLength[s] - G) <= kLengthToleranceFt;
    if (!placesGirder || !(left >= 0.0) || !(G - L - left >= 0.0)) return {symmetric, symmetric};
    return {left, G - L - left};
}

std::optional<RuleFault> BearingPadEndFault(double padIn, const EndDistances& ends, bool metric) {
    const double half = padIn / 2.0;               // in
    const double left = 12.0 * ends.left;          // in
    const double right = 12.0 * ends.right;        // in
    const double nearest = std::min(left, right);  // in
    if (half <= WithRoundOff(nearest)) return std::nullopt;
    const auto in = [metric](double v) { return Held(decl::kBearingPadLength, v, metric); };
    const bool both = half > WithRoundOff(std::max(left, right));
    const std::string side = left < right ? "left" : "right";
    return Fault("The bearing pad of " + in(padIn) + " reaches past the girder's " +
                     (both ? "ends" : side + " end") + ": its half, " + in(half) +
                     ", is more than the " + in(nearest) + " the girder reaches past " +
                     (both ? "each bearing" : "its " + side + " bearing") +
                     ". A bearing pad lies under its girder, centred on its bearing.",
                 0);
}

double CompositeHeight(const ProjectModel& project, const SectionModel& section) {
    if (project.m_bCompositeDeck == 0) return section.m_dSectionHeight;
    return section.m_dSectionHeight + project.m_dHaunchThickness + project.m_dDeckThickness +
           project.m_dOverlayThickness - project.m_dWearingSurfaceThickness;
}

std::optional<RuleFault> BearingPadFault(double padIn, double designSpanFt, bool metric) {
    const double most = 12.0 * designSpanFt / 10.0;  // in
    // (A design not built yet has no span to hold the pad to.)
    if (!(designSpanFt > 0) || padIn <= WithRoundOff(most)) return std::nullopt;
    return Fault("The bearing pad of " + Held(decl::kBearingPadLength, padIn, metric) +
                     " is longer than a tenth of the " +
                     Held(decl::kDesignSpan, designSpanFt, metric) + " design span (" +
                     Held(decl::kBearingPadLength, most, metric) +
                     "): a bearing's face lies within the span's end twentieth (0.05L), ahead "
                     "of the stations the span is checked at.",
                 0);
}

std::optional<RuleFault> GirderDepthFault(double heightIn, double padIn, double designSpanFt,
                                          bool metric) {
    const double reach = heightIn + padIn / 2.0;  // in from each bearing
    const double halfSpan = 6.0 * designSpanFt;   // in
    if (!(designSpanFt > 0) || reach <= WithRoundOff(halfSpan)) return std::nullopt;
    return Fault("The girder with its deck, " + Held(decl::kBearingPadLength, heightIn, metric) +
                     " deep, and half the bearing pad reach " +
                     Held(decl::kBearingPadLength, reach, metric) +
                     " from each bearing, past mid-span of the " +
                     Held(decl::kDesignSpan, designSpanFt, metric) +
                     " design span: the shear near a bearing is checked within a girder's depth "
                     "of the pad's face, before mid-span.",
                 0);
}

std::optional<RuleFault> TransferLengthFault(double factor, double diameterIn,
                                             double girderLengthFt, bool metric) {
    const double transfer = factor * diameterIn;  // in
    // (A girder of no length yet has nothing to transfer into.)
    if (!(girderLengthFt > 0) || transfer <= WithRoundOff(6.0 * girderLengthFt))
        return std::nullopt;
    return Fault("The transfer length of " + FormatNumber(factor) + " strand diameters of " +
                     Held(decl::kStrandDiameter, diameterIn, metric) + ", " +
                     Held(decl::kStrandDiameter, transfer, metric) + ", is more than half of the " +
                     Held(decl::kGirderLength, girderLengthFt, metric) +
                     " girder: the strands take their stress from each end before mid-length.",
                 0);
}

// ---- Tendons and bars in the section ------------------------------------------------------------

platform::NumberRange TendonCentroidRange(double heightIn) {
    return heightIn > 0 ? platform::Between(0, heightIn) : decl::kTendonCgEnd.range;
}

std::optional<RuleFault> TendonCentroidFault(int tendon, double cgEnd, double cgMid, double z,
                                             double sectionHeightIn) {
    const platform::NumberRange within = TendonCentroidRange(sectionHeightIn);
    const std::string name = "Tendon " + std::to_string(tendon);
    const std::string height = FormatNumber(sectionHeightIn) + " in";
    const struct {
        const char* where;
        const platform::DeclaredField& field;
        double cg;
    } points[] = {{"the end", decl::kTendonCgEnd, cgEnd}, {"midspan", decl::kTendonCgMid, cgMid}};
    for (int k = 0; k < 2; ++k) {
        if (within.Holds(points[k].cg)) continue;
        return Fault(name + " lies " + FormatNumber(points[k].cg) + " in up at " + points[k].where +
                         ", outside the section height of " + height +
                         ": a tendon runs within the girder, its centroid 0 to " + height + " up.",
                     k == 0 ? kTendonRuleCgEnd : kTendonRuleCgMid);
    }
    // Where the analysis lays it: the parabola through both, raised by Z.
    for (const auto& p : points) {
        const double laid = p.cg + z;  // in
        if (within.Holds(laid)) continue;
        return Fault(name + " lies " + FormatNumber(laid) + " in up at " + p.where + ", its " +
                         p.field.name + " of " + FormatNumber(p.cg) + " in raised by its " +
                         decl::kTendonZ.name + " of " + FormatNumber(z) +
                         " in, outside the section height of " + height +
                         ": a tendon with its offset Z runs within the girder, 0 to " + height +
                         " up.",
                     kTendonRuleZ);
    }
    return std::nullopt;
}

std::optional<RuleFault> BarRowPlaceFault(const std::string& what, bool deck, double heightIn,
                                          double topIn, double startFt, double girderLengthFt,
                                          bool metric) {
    const char* part = deck ? "deck" : "girder";
    if (topIn >= 0 && !(heightIn >= 0 && heightIn <= WithRoundOff(topIn)))
        return Fault(what + " lies " + Held(decl::kBarRowHeight, heightIn, metric) +
                         " up, outside the " + Held(decl::kBarRowHeight, topIn, metric) + " " +
                         part + ": a " + part + " row lies 0 to " +
                         Held(decl::kBarRowHeight, topIn, metric) + " above the " + part +
                         "'s bottom.",
                     kBarRowRuleHeight);
    if (startFt < girderLengthFt - kLengthToleranceFt) return std::nullopt;
    return Fault(what + " starts at " + Held(decl::kBarRowStart, startFt, metric) +
                     ", beyond the end of the " +
                     Held(decl::kGirderLength, girderLengthFt, metric) +
                     " girder: a row starts on the girder.",
                 kBarRowRuleStart);
}

// ---- The bridge, the materials and the factors ------------------------------------------------

int LanesFromCurbToCurb(double w, bool metric) {
    // 12 ft lanes above 24 ft, two lanes from 20 ft; in metres the same lengths times 0.3048.
    const double lane = metric ? 3.6576 : 12.0;
    const double twoLanes = metric ? 7.3152 : 24.0;
    const double oneLane = metric ? 6.096 : 20.0;
    if (w > twoLanes) return static_cast<int>(std::min(w / lane, 1e9));
    if (w >= oneLane) return 2;
    return 1;
}

std::optional<RuleFault> LaneCountFault(int lanes, double curbToCurb, bool metric) {
    const int held = LanesFromCurbToCurb(WithRoundOff(curbToCurb), metric);
    if (lanes <= held) return std::nullopt;
    return Fault(std::to_string(lanes) + " design lanes do not fit the curb-to-curb width of " +
                     Length(curbToCurb, metric ? "m" : "ft") + ", which holds " +
                     std::to_string(held) + (held == 1 ? " lane." : " lanes."),
                 0);
}

std::optional<RuleFault> CrossSectionFault(int beams, double bridgeWidth, double overhang,
                                           double spacing, bool metric) {
    if (beams < 1) return std::nullopt;
    const char* unit = metric ? "m" : "ft";
    const double tolerance =
        (metric ? ConvertFeetMeters(1, kCrossSectionToleranceFt) : kCrossSectionToleranceFt) +
        kRoundOff;
    if (overhang > WithRoundOff(bridgeWidth / 2.0))
        return Fault("The overhang of " + Length(overhang, unit) +
                         " is more than half the bridge width of " + Length(bridgeWidth, unit) +
                         ": the overhangs at both sides lie within the bridge.",
                     0);
    const double made = 2.0 * overhang + (beams - 1) * spacing;
    if (std::fabs(made - bridgeWidth) <= tolerance) return std::nullopt;
    return Fault("The cross-section does not make the bridge width of " +
                     Length(bridgeWidth, unit) + ": two overhangs of " + Length(overhang, unit) +
                     (beams > 1 ? " and " + std::to_string(beams - 1) +
                                      (beams == 2 ? " beam spacing of " : " beam spacings of ") +
                                      Length(spacing, unit)
                                : std::string()) +
                     " make " + Length(made, unit) + ".",
                 0);
}

std::optional<RuleFault> CurrentGirderFault(int beams, int currentGirder) {
    if (beams == 0 && currentGirder == 0) return std::nullopt;  // a design not built yet
    if (currentGirder >= 1 && currentGirder <= beams) return std::nullopt;
    std::string must = "it must be one of the beams of the bridge";
    if (beams == 1)
        must = "it must be girder 1, the bridge's one beam";
    else if (beams > 1)
        must += ", girder 1 to " + std::to_string(beams);
    return Fault("The girder designed is girder " + std::to_string(currentGirder) +
                     " of a cross-section of " + std::to_string(beams) +
                     (beams == 1 ? " beam" : " beams") + ": " + must + ".",
                 0);
}

std::optional<RuleFault> UnitsFault(int units, int specification) {
    if (units == kUnitsUS || units == kUnitsMetric) return std::nullopt;
    if (units == kChoiceNotSet && specification == kChoiceNotSet) return Fault(kNothingEntered, 0);
    return Fault(
        "The units are " + std::to_string(units) + "; a design holds 1 (US) or 2 (metric).", 0);
}

std::optional<RuleFault> CurrentSpanFault(bool continuous, int spans, int currentSpan) {
    if (!continuous || (currentSpan >= 1 && currentSpan <= spans)) return std::nullopt;
    const std::string must = spans == 1
                                 ? "it must lie in span 1, the chain's one span"
                                 : "it must lie in one of them, span 1 to " + std::to_string(spans);
    return Fault("The girder designed lies in span " + std::to_string(currentSpan) +
                     " of a chain of " + std::to_string(spans) + (spans == 1 ? " span" : " spans") +
                     ": " + must + ".",
                 0);
}

std::optional<RuleFault> CompositeDeckFault(bool composite, double deckThickness,
                                            const char* unit) {
    if (!composite || deckThickness != 0.0) return std::nullopt;
    return Fault("The composite deck is " + Length(deckThickness, unit) +
                     " thick: composite systems must have a non-zero deck thickness.",
                 0);
}

std::optional<RuleFault> ReleaseStrengthFault(double fc, double fci, const char* unit) {
    if (!(fci > fc)) return std::nullopt;
    return Fault("The girder's f'ci of " + Length(fci, unit) + " is above its f'c of " +
                     Length(fc, unit) +
                     ": release strength (f'ci) cannot exceed 28-day strength (f'c).",
                 0);
}

std::optional<RuleFault> LossMethodFault(int prestressType, int lossMethod) {
    if (prestressType != kPostTensioned) return std::nullopt;
    if (lossMethod != kLossLrfd6thDetailed && lossMethod != kLossLrfd6thApproximate)
        return std::nullopt;
    return Fault(std::string("The loss method is the LRFD 6th edition ") +
                     (lossMethod == kLossLrfd6thDetailed ? "detailed" : "approximate") +
                     " method for a post-tensioned girder: the LRFD 6th edition's methods take "
                     "the losses of a pretensioned girder only; a post-tensioned girder takes "
                     "the Standard Specs or the LRFD 3rd edition method.",
                 0);
}

std::optional<RuleFault> LoadModifierFault(double ductility, double redundancy, double importance) {
    const double product = ductility * redundancy * importance;
    if (!(product < kMinLoadModifierProduct)) return std::nullopt;
    return Fault("The load modifiers for ductility (" + FormatNumber(ductility) +
                     "), redundancy (" + FormatNumber(redundancy) + ") and importance (" +
                     FormatNumber(importance) + ") multiply to " + FormatNumber(product) +
                     ": the product of the load modifiers must be greater than or equal to " +
                     FormatNumber(kMinLoadModifierProduct) + ".",
                 0);
}

std::optional<RuleFault> DesignCodeFault(int specification, const std::string& code, int edition) {
    // The constructor's design, before the new-design road chose a code.
    if (specification == kChoiceNotSet && code.empty()) return std::nullopt;
    const CodeEdition design(specification, edition);
    if (!design.IsKnown())
        return Fault("The specification edition is " + std::to_string(edition) +
                         "; the edition list holds 0 (Standard Specs) to " +
                         std::to_string(kEditionCount - 1) + ".",
                     0);
    const CodeEdition edited = CodeEdition::OfEdition(edition);
    if (design.IsLrfd() != edited.IsLrfd())
        return Fault("The specification is " + std::to_string(specification) +
                         (design.IsLrfd() ? " (AASHTO LRFD)" : " (the Standard Specifications)") +
                         " and the edition " + std::to_string(edition) +
                         (edited.IsLrfd() ? ", an LRFD edition" : " (Standard Specs)") +
                         ": the Standard Specs edition goes with the Standard Specifications (2), "
                         "every other edition with AASHTO LRFD (1).",
                     0);
    const char* expected = design.IsLrfd() ? "LRFD" : "STND";
    if (code != expected)
        return Fault("The specification code is \"" + code + "\" for specification " +
                         std::to_string(specification) + "; its code is \"" + expected + "\".",
                     0);
    return std::nullopt;
}

// ---- Pretensioning ------------------------------------------------------------------------------

std::optional<RuleFault> StrandPullFault(const PrestressModel& prestress, int strandKind) {
    const double highest = MaxPullOfFpu(strandKind);
    const auto fault = [&](const std::string& what, double pull, int field) {
        return Fault(
            what + " is " + FormatNumber(pull) + ": " +
                (strandKind == kStrandStressRelieved ? "stress-relieved" : "low-relaxation") +
                " strand is pulled to at most " + Format("%.2f", highest) + " fpu before transfer.",
            field);
    };
    // A pull equal to the highest, read back from a file in another unit's digits, passes.
    const double limit = WithRoundOff(highest);
    if (prestress.m_dTopPullFraction > limit)
        return fault("The top pull fraction", prestress.m_dTopPullFraction, kPullRuleTop);
    if (prestress.m_dPullFraction > limit)
        return fault("The balance pull fraction", prestress.m_dPullFraction, kPullRuleBalance);
    const int groups = std::clamp(prestress.m_nStrandGroupCount, 0, kMaxStrandGroups);
    for (int g = 0; g < groups; ++g) {
        const double pull = prestress.m_aStrandGroup[g][kGroupPullFraction];
        if (pull > limit)
            return fault("The pull fraction of strand group " + std::to_string(g + 1), pull, g);
    }
    return std::nullopt;
}

std::optional<RuleFault> StrandAreaFault(const platform::DeclaredField& area, double areaIn2,
                                         const platform::DeclaredField& diameter, double diameterIn,
                                         bool metric) {
    const double circle = std::numbers::pi * diameterIn * diameterIn / 4.0;  // in2
    // The tables' areas are rounded to a thousandth of a square inch.
    const double most = circle * (1 + kRoundingAllowance);
    const double least = circle / 2.0 * (1 - kRoundingAllowance);
    if (areaIn2 >= least && areaIn2 <= most) return std::nullopt;
    const bool large = !(areaIn2 < least);
    return Fault(
        std::string(area.name) + " of " + Held(area, areaIn2, metric) + " on a " +
            Held(diameter, diameterIn, metric) + " strand (" + diameter.name + ") is " +
            (large ? "more than the " + Held(area, circle, metric) + " its diameter's circle holds"
                   : "less than half the " + Held(area, circle, metric) +
                         " of its diameter's circle") +
            ": a strand's area lies within its nominal diameter, a seven-wire strand "
            "filling about 0.77 of its circle and a compact strand about 0.9.",
        kStrandRuleArea);
}

TemplatePitch LeastTemplatePitch(const double (*strandTemplate)[kMaxPatternColumns], int rows,
                                 int columns) {
    const int usedRows = std::clamp(rows, 0, kMaxPatternRows);
    const int usedColumns = std::clamp(columns, 0, kMaxTemplateLocations);
    // The levels that hold places, each with the places across it: the centreline's single
    // strand and a pair at each location.
    struct Level {
        double y;
        int row;
        std::vector<double> x;
    };
    std::vector<Level> levels;
    for (int r = 0; r < usedRows; ++r) {
        const double* row = strandTemplate[r];
        if (!(row[kTemplatePositions] > 0)) continue;
        const double y = row[kTemplateElevation];
        auto level = std::find_if(levels.begin(), levels.end(), [y](const Level& l) {
            return std::fabs(l.y - y) <= kRowElevationTolerance;
        });
        if (level == levels.end()) {
            levels.push_back({y, r + 1, {0.0}});
            level = levels.end() - 1;
        }
        for (int c = 0; c < usedColumns; ++c) {
            const double x = std::fabs(row[kTemplateFirstLocation + c]);
            if (x <= kRowElevationTolerance) continue;  // the centreline, or no location
            level->x.push_back(x);
            level->x.push_back(-x);
        }
    }
    TemplatePitch least;
    const auto take = [&least](double distance, int level, int other) {
        if (!(distance > kRowElevationTolerance)) return;  // one place, named twice
        if (least.distance > 0 && !(distance < least.distance)) return;
        least = {distance, level, other};
    };
    for (Level& l : levels) {
        std::sort(l.x.begin(), l.x.end());
        for (std::size_t k = 1; k < l.x.size(); ++k) take(l.x[k] - l.x[k - 1], l.row, l.row);
    }
    // Every level has its centreline place: the nearest of another level is straight above it.
    std::sort(levels.begin(), levels.end(),
              [](const Level& a, const Level& b) { return a.y < b.y; });
    for (std::size_t k = 1; k < levels.size(); ++k)
        take(levels[k].y - levels[k - 1].y, levels[k - 1].row, levels[k].row);
    return least;
}

std::optional<RuleFault> StrandPitchFault(const double (*strandTemplate)[kMaxPatternColumns],
                                          int rows, int columns, double diameterIn, bool metric) {
    const TemplatePitch pitch = LeastTemplatePitch(strandTemplate, rows, columns);
    if (!(pitch.distance > 0) || diameterIn <= pitch.distance + kRowElevationTolerance)
        return std::nullopt;
    const platform::DeclaredField& d = decl::kStrandDiameter;
    return Fault(
        std::string(d.name) + " of " + Held(d, diameterIn, metric) + " is more than the " +
            Held(d, pitch.distance, metric) +
            " between neighbouring places of the strand template (" +
            (pitch.level == pitch.otherLevel ? "along row " + std::to_string(pitch.level)
                                             : "rows " + std::to_string(pitch.level) + " and " +
                                                   std::to_string(pitch.otherLevel)) +
            "): strands at neighbouring places would overlap.",
        kStrandRuleDiameter);
}

platform::NumberRange StrandCentroidRange(double heightIn) {
    return heightIn > 0 ? platform::Between(0, heightIn) : decl::kForceCgEnd.range;
}

std::optional<RuleFault> StrandLevelsFault(const SectionModel& section,
                                           const PrestressModel& prestress, bool metric) {
    const double h = section.m_dSectionHeight;  // in
    if (!(h > 0)) return std::nullopt;
    const platform::NumberRange within = StrandCentroidRange(h);
    const std::string height = Held(decl::kForceCgEnd, h, metric) +
                               ": the strands lie within the girder, 0 to " +
                               Held(decl::kForceCgEnd, h, metric) + " up.";
    if (prestress.m_nPretensionEntryMode != kEntryStrandPattern) {
        const struct {
            const platform::DeclaredField& field;
            double cg;
        } centroids[] = {{decl::kForceCgEnd, prestress.m_dPForceCgEnd},
                         {decl::kForceCgMid, prestress.m_dPForceCgMid}};
        for (int k = 0; k < 2; ++k) {
            const auto& c = centroids[k];
            if (within.Holds(c.cg)) continue;
            return Fault("The force entry's " + std::string(c.field.name) + " of " +
                             Held(c.field, c.cg, metric) + " lies outside the section height of " +
                             height,
                         k);
        }
        return std::nullopt;
    }
    const bool draped = prestress.m_nPatternType == kPatternDraped;
    const int rows = std::clamp(section.m_nTemplateRowCount, 0, kMaxPatternRows);
    for (int r = 0; r < rows; ++r) {
        const struct {
            const StrandPatternRow& row;
            const char* where;
        } places[] = {{prestress.m_aEndRows[r], "at the girder end"},
                      {prestress.m_aDrapeRows[r], "at the drape point"}};
        for (const auto& p : places) {
            const struct {
                double strands, elevation;
                const char* kind;
            } sets[] = {
                {p.row[kRowStraightCount], p.row[kRowStraightElevation], "straight"},
                {draped ? p.row[kRowDrapedCount] : 0.0, p.row[kRowDrapedElevation], "draped"}};
            for (const auto& set : sets) {
                if (!(set.strands > 0) || within.Holds(set.elevation)) continue;
                return Fault("Level " + std::to_string(r + 1) + " holds " +
                                 FormatNumber(set.strands) + " " + set.kind + " strands " +
                                 p.where + " " +
                                 Held(decl::kDrapePointElevation, set.elevation, metric) +
                                 " up, outside the section height of " + height,
                             r);
            }
        }
    }
    return std::nullopt;
}

// ---- Time ---------------------------------------------------------------------------------------

GirderAges AgesOf(const MaterialsModel& m, bool continuous, bool postTensioned) {
    GirderAges a;
    a.transfer = m.m_dTransferAge;
    a.deck = m.m_dAgeAtDeckCasting;
    a.continuity = m.m_dAgeAtContinuity;
    a.final = m.m_dFinalAge;
    const bool detailed = m.m_nLossMethod == kLossLrfd6thDetailed;
    a.stressingRead = postTensioned &&
                      (m.m_nLossMode == kLossesComputed || m.m_nTendonLossMode == kLossesComputed);
    a.continuityRead = continuous;
    a.deckRead = continuous || a.stressingRead || detailed;
    a.finalRead = detailed;
    return a;
}

std::optional<RuleFault> GirderAgesFault(const GirderAges& ages) {
    const auto days = [](double d) { return FormatNumber(d) + " days"; };
    const auto named = [&days](const platform::DeclaredField& f, double d) {
        return std::string(f.name) + " of " + days(d);
    };
    // The ages read, in the order of the girder's life: a later rank comes after every age of
    // an earlier one (continuity and the deck share a rank).
    const double stressing = ages.deck - kTendonStressingBeforeDeck;  // days
    const struct {
        int rank;
        bool read;
        double age;
        std::string subject;  ///< as the later of two ages
        std::string object;   ///< as the earlier
        int field;
    } life[] = {
        {0, true, ages.transfer, "", named(decl::kTransferAge, ages.transfer), -1},
        {1, ages.stressingRead, stressing,
         named(decl::kAgeAtDeckCasting, ages.deck) + " stresses the tendons " +
             days(kTendonStressingBeforeDeck) + " before it, at " + days(stressing) + ",",
         "the tendons' stressing at " + days(stressing), kAgeRuleDeck},
        {2, ages.continuityRead, ages.continuity,
         named(decl::kAgeAtContinuity, ages.continuity) + " is",
         named(decl::kAgeAtContinuity, ages.continuity), kAgeRuleContinuity},
        {2, ages.deckRead, ages.deck, named(decl::kAgeAtDeckCasting, ages.deck) + " is",
         named(decl::kAgeAtDeckCasting, ages.deck), kAgeRuleDeck},
        {3, ages.finalRead, ages.final, named(decl::kFinalAge, ages.final) + " is", "",
         kAgeRuleFinal},
    };
    for (const auto& later : life) {
        if (!later.read) continue;
        for (const auto& earlier : life) {
            if (!earlier.read || earlier.rank >= later.rank || later.age > earlier.age) continue;
            return Fault(later.subject + " not after " + earlier.object +
                             ": a girder's ages run in order, its release first, then the "
                             "stressing of its tendons, continuity and the deck's casting, then "
                             "its final time.",
                         later.field);
        }
    }
    return std::nullopt;
}

// ---- Vehicles -----------------------------------------------------------------------------------

std::optional<RuleFault> AxleSpacingFault(int axle, double minSpacing, double maxSpacing,
                                          const char* unit) {
    if (minSpacing <= maxSpacing) return std::nullopt;
    return Fault("the minimum spacing of axles " + std::to_string(axle + 1) + "-" +
                     std::to_string(axle + 2) + ", " + Length(minSpacing, unit) +
                     ", is above its maximum, " + Length(maxSpacing, unit) + ".",
                 axle);
}

std::optional<RuleFault> TandemSpacingFault(bool includeTandem, double spacing) {
    if (!includeTandem || spacing > 0) return std::nullopt;
    return Fault("the tandem's axle spacing is " + FormatNumber(spacing) +
                     "; the two axles of a tandem stand apart (a spacing above 0).",
                 kVehicleRuleTandemSpacing);
}

std::optional<RuleFault> VehicleFault(const std::string& what, const VehicleAxle* axles, int count,
                                      bool includeTandem, double tandemSpacing) {
    return AxleRowsFault(
        what, count,
        [axles](int i) {
            return std::pair{axles[i].m_dMinSpacing, axles[i].m_dMaxSpacing};
        },
        includeTandem, tandemSpacing);
}

std::optional<RuleFault> VehicleFault(const std::string& what, const LiveLoadVehicle& v) {
    return VehicleFault(what, v.m_aAxles, std::clamp(v.m_nAxleCount, 0, kMaxVehicleAxles),
                        v.m_bIncludeTandem != 0, v.m_dTandemSpacing);
}

std::optional<RuleFault> VehicleFault(const std::string& what, const VehicleRecord& v) {
    const int count = std::clamp(v.m_nAxleCount, 0, kMaxVehicleRecordAxles);
    return AxleRowsFault(
        what, count,
        [&v](int i) {
            return std::pair{static_cast<double>(v.m_afAxles[i][kAxleMinSpacing]),
                             static_cast<double>(v.m_afAxles[i][kAxleMaxSpacing])};
        },
        v.m_bIncludeTandem != 0, static_cast<double>(v.m_fTandemSpacing));
}

// ---- The whole design ---------------------------------------------------------------------------

std::optional<std::string> DesignAgreementFault(
    const ProjectModel& project, const SectionModel& section, const MaterialsModel& materials,
    const LoadsModel& loads, const PrestressModel& prestress, const OptionsModel& options) {
    // The rules weigh lengths in the units the design shows, as its dialogs do (a metric
    // design's segments agree within a thousandth of a metre), and say them so.
    if (auto f = UnitsFault(project.m_nUnits, project.m_nSpecification)) return f->reason;
    const bool metric = project.m_nUnits == kUnitsMetric;
    const char* ft = metric ? "m" : "ft";
    const auto Ft = [metric](double v) { return metric ? ConvertFeetMeters(1, v) : v; };

    if (auto f = DesignCodeFault(project.m_nSpecification, project.m_strSpecCode,
                                 project.m_nSpecEdition))
        return f->reason;
    if (auto f = SectionFault(section, metric)) return f->reason;
    const double girder = Ft(project.m_dGirderLength);
    if (auto f = DesignSpanFault(girder, Ft(project.m_dDesignSpan), Ft(project.m_dReleaseSpan), ft))
        return f->reason;
    if (auto f = ReleaseSpanFault(girder, Ft(project.m_dReleaseSpan), ft)) return f->reason;
    // The span layout of a continuous chain (a simple span's the analysis sets from the girder
    // length and the design span).
    const int spans =
        project.m_bContinuous ? std::clamp(project.m_nSpans, 0, kMaxSpanSlots - 1) : 0;
    for (int s = 1; s <= spans; ++s) {
        if (auto f = GirderInSpanFault(
                s, Ft(project.m_adSpanLength[s]), Ft(project.m_adSpanGirderLength[s]),
                Ft(project.m_adGirderOffsetLeft[s]), Ft(project.m_adPadOffsetLeft[s]),
                Ft(project.m_adPadOffsetRight[s]), ft))
            return f->reason;
    }
    if (auto f = CurrentSpanRowFault(project, metric)) return f->reason;
    const int segments = std::clamp(project.m_nSegments, 0, kMaxSegmentSlots);
    double shownSegments[kMaxSegmentSlots][2] = {};
    for (int i = 0; i < segments; ++i) {
        for (int c = 0; c < 2; ++c) shownSegments[i][c] = Ft(project.m_adSegments[i][c]);
    }
    // A girder of one piece keeps a segment table only while the segment dialog edits it.
    if (project.m_nSegments > 1) {
        if (auto f = SegmentSumFault(project.m_nSegments, shownSegments, girder, ft))
            return f->reason;
    }

    // The cross-section and its deck (the deck thickness in the unit its dialog shows: mm).
    if (auto f = LaneCountFault(project.m_nLanes, Ft(project.m_dCurbToCurb), metric))
        return f->reason;
    if (auto f = CurrentGirderFault(project.m_nBeams, project.m_nCurrentGirder)) return f->reason;
    if (auto f =
            CurrentSpanFault(project.m_bContinuous != 0, project.m_nSpans, project.m_nCurrentSpan))
        return f->reason;
    if (auto f = CrossSectionFault(project.m_nBeams, Ft(project.m_dBridgeWidth),
                                   Ft(project.m_dOverhang), Ft(project.m_dBeamSpacing), metric))
        return f->reason;
    if (auto f = CompositeDeckFault(project.m_bCompositeDeck != 0,
                                    metric ? ConvertInchesMillimeters(1, project.m_dDeckThickness)
                                           : project.m_dDeckThickness,
                                    metric ? "mm" : "in"))
        return f->reason;
    // The roadway within the bridge, the girders side by side, the deck on its girder.
    const SectionProperties shape = PropertiesOf(section);
    if (auto f = CurbToCurbFault(project.m_dCurbToCurb, project.m_dBridgeWidth, metric))
        return f->reason;
    if (auto f = GirderSpacingFault(project.m_nBeams, project.m_dBeamSpacing, SectionWidth(shape),
                                    metric))
        return f->reason;
    if (project.m_nBeams > 1 && project.m_nGirderLocation == kGirderExterior) {
        if (auto f = CurbDistanceFault(project.m_dDe, project.m_dOverhang, project.m_dBridgeWidth,
                                       section.m_dWebLocation, metric))
            return f->reason;
    }
    if (auto f = VolumeToSurfaceFault(section.m_dVolumeToSurface, section.m_dSectionArea,
                                      SectionWidth(shape), metric))
        return f->reason;
    const bool composite = project.m_bCompositeDeck != 0;
    if (composite) {
        const DeckValues deck{
            .deckThickness = project.m_dDeckThickness,
            .wearingSurface = project.m_dWearingSurfaceThickness,
            .haunchThickness = project.m_dHaunchThickness,
            .deckWidth = project.m_dDeckWidth,
            .haunchWidth = project.m_dHaunchWidth,
            .topFlangeThickness = section.m_dTopFlangeThickness,
            .topFlangeWidth = section.m_dTopFlangeWidth,
            .webWidth = shape.webCount * shape.webWidth,
            .widthHeld =
                DeckWidthHeld(project.m_nBeams, project.m_nGirderLocation == kGirderExterior,
                              project.m_dBeamSpacing, project.m_dOverhang, project.m_dBridgeWidth)};
        if (auto f = DeckFault(deck, metric)) return f->reason;
        if (options.m_nEffWidthMethod == kEffWidthUser) {
            if (auto f =
                    UserEffectiveWidthFault(options.m_dUserEffWidth, project.m_dDeckWidth, metric))
                return f->reason;
        }
        if (auto f = CompositeSectionFault(project, section, materials, options, metric))
            return f->reason;
    }

    // The girder ends: the end blocks, the bearings and the strands' transfer.
    if (section.m_bIncludeEndBlocks != 0) {
        if (auto f = EndBlockFault(section.m_nSectionType, section.m_dEndBlockWidth,
                                   section.m_dEndBlockLength, section.m_dEndBlockTransition,
                                   section.m_dWebWidth, SectionWidth(shape),
                                   project.m_dGirderLength, metric))
            return f->reason;
    }
    if (auto f = BearingPadFault(project.m_dBearingPadLength, project.m_dDesignSpan, metric))
        return f->reason;
    if (auto f =
            BearingPadEndFault(project.m_dBearingPadLength, GirderEndDistances(project), metric))
        return f->reason;
    if (auto f = GirderDepthFault(CompositeHeight(project, section), project.m_dBearingPadLength,
                                  project.m_dDesignSpan, metric))
        return f->reason;
    if (auto f = TransferLengthFault(materials.m_dTransferLengthFactor, materials.m_dStrandDiameter,
                                     project.m_dGirderLength, metric))
        return f->reason;

    if (auto f = ReleaseStrengthFault(
            metric ? ConvertKsiMpa(1, materials.m_dBeamFc) : materials.m_dBeamFc,
            metric ? ConvertKsiMpa(1, materials.m_dBeamFci) : materials.m_dBeamFci,
            metric ? "MPa" : "ksi"))
        return f->reason;
    // Each strand of an area its diameter holds, the tendons' of a post-tensioned girder too.
    if (auto f = StrandAreaFault(decl::kStrandArea, materials.m_dStrandUnitArea,
                                 decl::kStrandDiameter, materials.m_dStrandDiameter, metric))
        return f->reason;
    const bool postTensioned = prestress.m_nPrestressType == kPostTensioned;
    if (postTensioned) {
        if (auto f =
                StrandAreaFault(decl::kTendonStrandArea, materials.m_dPTStrandUnitArea,
                                decl::kTendonStrandDiameter, materials.m_dPTStrandDiameter, metric))
            return f->reason;
    }
    // The ages of the girder's life in their order.
    if (auto f = GirderAgesFault(AgesOf(materials, project.m_bContinuous != 0,
                                        FirstStressedAtPostTensioning(prestress))))
        return f->reason;

    if (auto f = LossMethodFault(prestress.m_nPrestressType, materials.m_nLossMethod))
        return f->reason;
    if (auto f = StrandPullFault(prestress, materials.m_nStrandKind)) return f->reason;
    if (auto f = StrandPatternFault(section, prestress)) return *f;
    // The strands within the section, and strands of their diameter at the template's places.
    if (auto f = StrandLevelsFault(section, prestress, metric)) return f->reason;
    if (prestress.m_nPretensionEntryMode == kEntryStrandPattern) {
        if (auto f = StrandPitchFault(section.m_adStrandTemplate, section.m_nTemplateRowCount,
                                      section.m_nTemplateColumnCount, materials.m_dStrandDiameter,
                                      metric))
            return f->reason;
    }

    const int groups = std::clamp(prestress.m_nStrandGroupCount, 0, kMaxStrandGroups);
    double strands = 0.0, debonded = 0.0;
    for (int g = 0; g < groups; ++g) {
        const StrandGroup& G = prestress.m_aStrandGroup[g];
        if (auto f =
                DebondedLengthFault("Strand group " + std::to_string(g + 1), Ft(G[kGroupDebondEnd]),
                                    Ft(G[kGroupDebondMid]), girder, ft))
            return f->reason;
        strands += G[kGroupStrands];
        if (G[kGroupDebondEnd] > 0) debonded += G[kGroupStrands];
    }
    if (auto f = EveryStrandDebondedFault(strands, debonded)) return f->reason;

    // The tendons of a post-tensioned girder, their positions as the design shows them.
    if (postTensioned) {
        for (int t = 0; t < std::clamp(prestress.m_nTendonCount, 0, kMaxTendons); ++t) {
            const PostTensioningTendon& tendon = prestress.m_aTendons[t];
            double profile[kTendonProfilePoints][kTendonProfileValueCount] = {};
            for (int p = 0; p < kTendonProfilePoints; ++p)
                profile[p][kProfileX] = Ft(tendon.m_adProfile[p][kProfileX]);
            if (auto f = TendonProfileFault(t + 1, profile, girder, ft)) return f->reason;
            const auto& cg = tendon.m_adProfile;
            if (auto f = TendonCentroidFault(
                    t + 1, cg[kProfileStart][kProfileCg], cg[kProfileVertex][kProfileCg],
                    static_cast<double>(tendon.m_fZ), section.m_dSectionHeight))
                return f->reason;
        }
    }

    // The bar rows, each in its part of the girder: a deck row in a deck that acts with it (a
    // girder without one takes no deck rows and no deck bars).
    const struct {
        const char* name;
        int count;
        const double (*rows)[kRebarRowValueCount];
        bool deck;
        double top;  // in
    } layouts[] = {
        {"Girder bar row ", prestress.m_nGirderRebarRowCount, prestress.m_adGirderRebarRows, false,
         section.m_dSectionHeight},
        {"Deck bar row ", composite ? prestress.m_nDeckRebarRowCount : 0,
         prestress.m_adDeckRebarRows, true, project.m_dDeckThickness},
    };
    for (const auto& l : layouts) {
        const int rows = std::clamp(l.count, 0, kMaxLongitRebarRows);
        for (int r = 0; r < rows; ++r) {
            const double* row = l.rows[r];
            if (!(row[kRebarRowBars] >= 1)) continue;  // a row of no bars lays none
            const std::string name = l.name + std::to_string(r + 1);
            if (auto f = BarLengthFault(name, Ft(row[kRebarRowStart]), Ft(row[kRebarRowEnd]), ft))
                return f->reason;
            if (auto f = BarRowPlaceFault(name, l.deck, row[kRebarRowElevation], l.top,
                                          row[kRebarRowStart], project.m_dGirderLength, metric))
                return f->reason;
        }
    }
    const struct {
        const char* name;
        int count;
        const RebarBar* bars;
    } lists[] = {
        {"Girder bar ", prestress.m_nGirderBarCount, prestress.m_aGirderBars},
        {"Deck bar ", composite ? prestress.m_nDeckBarCount : 0, prestress.m_aDeckBars},
    };
    for (const auto& l : lists) {
        const int bars = std::clamp(l.count, 0, kMaxRebarBars);
        for (int b = 0; b < bars; ++b) {
            if (auto f =
                    BarLengthFault(l.name + std::to_string(b + 1), Ft(l.bars[b].m_adStart[kBarX]),
                                   Ft(l.bars[b].m_adEnd[kBarX]), ft))
                return f->reason;
        }
    }

    // The stirrup zones, their ends as the analysis works them out, in the units the design shows.
    const StirrupZonesInUse taken = StirrupZonesOf(prestress, project.m_dGirderLength);
    double zones[kMaxStirrupZones][kStirrupZoneValueCount] = {};
    const int zoneCount = taken.count;
    for (int z = 0; z < zoneCount; ++z) zones[z][kZoneEnd] = Ft(taken.zones[z][kZoneEnd]);
    if (auto f =
            StirrupZonesFault(zones, zoneCount, prestress.m_bStirrupsSymmetric != 0, girder, ft))
        return f->reason;

    const struct {
        const char* name;
        double left, right;
    } supports[] = {
        {"Lifting/Handling supports", options.m_dLiftSupportLeft, options.m_dLiftSupportRight},
        {"Shipping supports", options.m_dShipSupportLeft, options.m_dShipSupportRight},
    };
    for (const auto& s : supports) {
        if (auto f = HandlingSupportsFault(s.name, Ft(s.left), Ft(s.right), girder, ft))
            return f->reason;
    }
    if (auto f = LoadModifierFault(loads.m_dLoadModDuctility, loads.m_dLoadModRedundancy,
                                   loads.m_dLoadModImportance))
        return f->reason;

    // Vehicles keep their spacings in ft whatever the units: their order is the same in m.
    // A vehicle left out of the analysis is read by nothing.
    if (loads.m_recVehicle1.m_bIncluded != 0) {
        if (auto f = VehicleFault("Vehicle 1", loads.m_recVehicle1)) return f->reason;
    }
    if (loads.m_recVehicle2.m_bIncluded != 0) {
        if (auto f = VehicleFault("Vehicle 2", loads.m_recVehicle2)) return f->reason;
    }
    const int rating = std::clamp(loads.m_nRatingVehicleCount, 0, kMaxAdditionalVehicles);
    for (int v = 0; v < rating; ++v) {
        if (auto f =
                VehicleFault("Rating vehicle " + std::to_string(v + 1), loads.m_aRatingVehicles[v]))
            return f->reason;
    }
    return std::nullopt;
}

}  // namespace kordel
