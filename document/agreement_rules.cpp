#include "document/agreement_rules.h"

#include <algorithm>
#include <cmath>

#include "document/code_edition.h"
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
#include "document/quantity_bounds.h"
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

std::optional<RuleFault> SectionFault(const SectionModel& section, bool metric) {
    const std::string& name = section.m_strSectionName;
    if (name.size() > static_cast<std::size_t>(kMaxSectionNameChars))
        return Fault("The section name \"" + platform::EscapedText(name) + "\" has " +
                         std::to_string(name.size()) + " characters; a section name has at most " +
                         std::to_string(kMaxSectionNameChars) + ".",
                     kSectionRuleName);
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
    return std::nullopt;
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
    return std::nullopt;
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
    if (releaseSpan <= girderLength + LengthTolerance(unit)) return std::nullopt;
    return Fault("The release span of " + Length(releaseSpan, unit) +
                     " is longer than the girder length of " + Length(girderLength, unit) +
                     ": the girder rests on its supports at release, so the release span is at "
                     "most the girder length.",
                 0);
}

std::optional<RuleFault> HandlingSupportsFault(const char* what, double left, double right,
                                               double girderLength, const char* unit) {
    if (!(girderLength > 0) || left + right < girderLength) return std::nullopt;
    return Fault(std::string(what) + " " + Length(left, unit) + " from the left end and " +
                     Length(right, unit) + " from the right end leave no length of the " +
                     Length(girderLength, unit) +
                     " girder between them: Left + Right must be less than the girder length.",
                 0);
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
    const double vertex = profile[kProfileVertex][kProfileX];
    const double end = profile[kProfileEnd][kProfileX];
    const double tolerance = LengthTolerance(unit);  // in the design's unit
    const bool onGirder = start >= -tolerance && end <= girderLength + tolerance;
    const bool inOrder =
        start <= vertex + tolerance && vertex <= end + tolerance && end - start > tolerance;
    if (onGirder && inOrder) return std::nullopt;
    return Fault("Tendon " + std::to_string(tendon) + " runs from " + Length(start, unit) +
                     " through " + Length(vertex, unit) + " to " + Length(end, unit) + " on the " +
                     Length(girderLength, unit) +
                     " girder: a tendon runs along the girder, from its start through its "
                     "vertex to its end.",
                 0);
}

std::optional<RuleFault> EveryStrandDebondedFault(double strands, double debonded) {
    if (!(strands > 0) || strands > debonded) return std::nullopt;
    return Fault("Every one of the " + FormatNumber(strands) +
                     " strands is debonded at the girder ends (a debonded length at the end in "
                     "every strand group): cannot debond 100% of strands.",
                 0);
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
    if (auto f = CrossSectionFault(project.m_nBeams, Ft(project.m_dBridgeWidth),
                                   Ft(project.m_dOverhang), Ft(project.m_dBeamSpacing), metric))
        return f->reason;
    if (auto f = CompositeDeckFault(project.m_bCompositeDeck != 0,
                                    metric ? ConvertInchesMillimeters(1, project.m_dDeckThickness)
                                           : project.m_dDeckThickness,
                                    metric ? "mm" : "in"))
        return f->reason;

    if (auto f = ReleaseStrengthFault(
            metric ? ConvertKsiMpa(1, materials.m_dBeamFc) : materials.m_dBeamFc,
            metric ? ConvertKsiMpa(1, materials.m_dBeamFci) : materials.m_dBeamFci,
            metric ? "MPa" : "ksi"))
        return f->reason;

    if (auto f = LossMethodFault(prestress.m_nPrestressType, materials.m_nLossMethod))
        return f->reason;
    if (auto f = StrandPullFault(prestress, materials.m_nStrandKind)) return f->reason;
    if (auto f = StrandPatternFault(section, prestress)) return *f;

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
    if (prestress.m_nPrestressType == kPostTensioned) {
        for (int t = 0; t < std::clamp(prestress.m_nTendonCount, 0, kMaxTendons); ++t) {
            double profile[kTendonProfilePoints][kTendonProfileValueCount] = {};
            for (int p = 0; p < kTendonProfilePoints; ++p)
                profile[p][kProfileX] = Ft(prestress.m_aTendons[t].m_adProfile[p][kProfileX]);
            if (auto f = TendonProfileFault(t + 1, profile, girder, ft)) return f->reason;
        }
    }

    const struct {
        const char* name;
        int count;
        const double (*rows)[kRebarRowValueCount];
    } layouts[] = {
        {"Girder bar row ", prestress.m_nGirderRebarRowCount, prestress.m_adGirderRebarRows},
        {"Deck bar row ", prestress.m_nDeckRebarRowCount, prestress.m_adDeckRebarRows},
    };
    for (const auto& l : layouts) {
        const int rows = std::clamp(l.count, 0, kMaxLongitRebarRows);
        for (int r = 0; r < rows; ++r) {
            if (!(l.rows[r][kRebarRowBars] >= 1)) continue;  // a row of no bars lays none
            if (auto f =
                    BarLengthFault(l.name + std::to_string(r + 1), Ft(l.rows[r][kRebarRowStart]),
                                   Ft(l.rows[r][kRebarRowEnd]), ft))
                return f->reason;
        }
    }
    const struct {
        const char* name;
        int count;
        const RebarBar* bars;
    } lists[] = {
        {"Girder bar ", prestress.m_nGirderBarCount, prestress.m_aGirderBars},
        {"Deck bar ", prestress.m_nDeckBarCount, prestress.m_aDeckBars},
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

    // The stirrup zones, their ends in the units the design shows.
    double zones[kMaxStirrupZones][kStirrupZoneValueCount] = {};
    const int zoneCount = std::clamp(prestress.m_nStirrupZoneCount, 0, kMaxStirrupZones);
    for (int z = 0; z < zoneCount; ++z)
        zones[z][kZoneEnd] = Ft(prestress.m_adStirrupZones[z][kZoneEnd]);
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
    if (auto f = VehicleFault("Vehicle 1", loads.m_recVehicle1)) return f->reason;
    if (auto f = VehicleFault("Vehicle 2", loads.m_recVehicle2)) return f->reason;
    const int rating = std::clamp(loads.m_nRatingVehicleCount, 0, kMaxAdditionalVehicles);
    for (int v = 0; v < rating; ++v) {
        if (auto f =
                VehicleFault("Rating vehicle " + std::to_string(v + 1), loads.m_aRatingVehicles[v]))
            return f->reason;
    }
    return std::nullopt;
}

}  // namespace kordel
