// The rules between fields of a design: values that are each within their own range (field
// ranges, quantity bounds) and still cannot stand together, such as a centroid above the top of
// its girder or segments that do not add up to the girder they make. Each rule is one function
// here, called by the dialog whose OK takes the values (with the values as it shows them) and by
// the design file reader (RequireAgreement, after the whole file is read and before the
// document takes it), so that a design the reader opens is one the dialogs could have made.
//
// A rule answers nullopt when the values agree, else why they do not, as a sentence naming
// the values, and which of its fields a dialog puts the focus on.
#pragma once

#include <optional>
#include <string>

#include "document/model_limits.h"
#include "document/model_records.h"
#include "platform/number_range.h"

namespace kordel {

struct ProjectModel;
struct SectionModel;
struct LoadsModel;
struct PrestressModel;

/// A rule the values break: why, and the field of the rule (the rule's own codes) to mend.
struct RuleFault {
    std::string reason;
    int field = 0;
};

// ---- The girder section ------------------------------------------------------------------------

/// The fields of the section rule, as RuleFault::field gives them.
enum SectionRuleField : int {
    kSectionRuleHeight,
    kSectionRuleCentroid,
    kSectionRuleArea,
    kSectionRuleInertia,
    kSectionRuleTopFlangeWidth,
    kSectionRuleTopFlangeThickness,
    kSectionRuleBottomFlangeWidth,
    kSectionRuleBottomFlangeThickness,
    kSectionRuleCoordinates,  ///< a coordinate of the outline or a void out of its range
    kSectionRuleTemplate,     ///< a value of the strand template out of its range
    kSectionRuleTemplateRow,  ///< a template row outside the section's height
};

/// What the section rule reads of a section, in inches and their powers.
struct SectionProperties {
    double height = 0;
    double centroid = 0;  ///< height of the centroid above the bottom
    double area = 0;
    double inertia = 0;  ///< Ixx about the centroid
    double topFlangeWidth = 0;
    double topFlangeThickness = 0;
    double bottomFlangeWidth = 0;
    double bottomFlangeThickness = 0;
    double outlineWidth = 0;  ///< across the outline; 0 when the section has no outline
};

/// The section properties of a design's section.
SectionProperties PropertiesOf(const SectionModel& section);
/// Across the `count` points of an outline ([point][x, y]): largest minus smallest x; 0 for
/// fewer than three points.
double OutlineWidth(const double (*points)[kPointValueCount], int count);

/// The section's height, area and inertia exist; its centroid and flanges lie within its height;
/// its flanges fit the outline's width; and the area and the inertia are what some shape of that
/// height and width can have: the area fits the height times the width, and the inertia lies
/// between that of the area packed in a full-width band about the centroid (A^3 / 12 w^2) and
/// that of the area split between the top and the bottom (A yb (h - yb), at most A h^2 / 4). A
/// section with no height, area, inertia or centroid at all is the empty section of a design
/// not built yet, and passes. The reason words the values in the units of a metric design when
/// `metric` (m, m2, m4).
std::optional<RuleFault> SectionPropertiesFault(const SectionProperties& inches, bool metric);

/// Every rule the design file reader holds a design's girder section to, in the order it
/// applies them: the coordinates and the strand template within the ranges their dialogs give
/// them (input_ranges.h, worded in inches as the reader words them), the properties a shape can
/// have (SectionPropertiesFault) and the template rows within the height (TemplateRowFault, in
/// the units of a metric design when `metric`). The section library's reader, the import of the
/// older section archive, the section dialogs and the design file reader all apply it, so that a
/// section a library or a dialog lets into a design is one the design saves and opens.
std::optional<RuleFault> SectionFault(const SectionModel& section, bool metric);

// ---- Lengths along the girder -------------------------------------------------------------------

/// Segments and closures of a girder of `segments` pieces, rows [segment][length, closure]:
/// each segment has a length, and the lengths with the closures between them (not the one
/// after the last segment) add up to `girderLength`, within 0.001 (one piece is the whole
/// girder). Any unit (`unit` names it in the reason: "ft", "m"); the field is the row of the
/// first segment with no length, else -1 (the whole table). The reader holds a spliced
/// girder, of more than one piece, to it.
std::optional<RuleFault> SegmentSumFault(int segments, const double (*rows)[2], double girderLength,
                                         const char* unit);

/// The fields of the span rule.
enum SpanRuleField : int {
    kSpanRuleGirderLength,
    kSpanRuleGirderOffset,
    kSpanRulePadLeft,
    kSpanRulePadRight
};

/// The girder of span `span` (numbered from 1 in the reason) within its span: its bearings
/// (`padLeft` from its left end and `padRight` from its right end) lie on it, leave a length
/// between them
/// and stand within the span, from its left support line to its right one (`spanLength`): the
/// girder starts `offsetLeft` into the span, so its left bearing lies at offsetLeft + padLeft
/// and its right bearing at offsetLeft + girderLength - padRight. Within 0.001, in any unit. A
/// span with no lengths at all is the span of a design not built yet, and passes.
std::optional<RuleFault> GirderInSpanFault(int span, double spanLength, double girderLength,
                                           double offsetLeft, double padLeft, double padRight,
                                           const char* unit);

/// The design span within the girder: above 0 and below the girder's length (a span of 0 on a
/// girder of 0 is the design not built yet, and passes). Any unit.
std::optional<RuleFault> DesignSpanFault(double girderLength, double designSpan, const char* unit);

/// Debonded lengths of a strand on a girder of `girderLength`: `end` from each end and `mid`
/// either side of mid-length leave a bonded length between them, end + mid < girderLength / 2.
/// The fields are 0 (end) and 1 (mid). Any unit; `what` names the strand ("Group 3").
std::optional<RuleFault> DebondedLengthFault(const std::string& what, double end, double mid,
                                             double girderLength, const char* unit);

/// A bar's start before its end along the girder; `what` names the bar ("Girder bar row 2").
/// Any unit.
std::optional<RuleFault> BarLengthFault(const std::string& what, double start, double end,
                                        const char* unit);

/// The elevations a strand template row of a section `height` high takes: 0 to the height (a
/// grid of the template takes it as the range of its elevation cells). Any unit.
platform::NumberRange TemplateElevationRange(double height);
/// A strand template row within the section's height (TemplateElevationRange). `row` is
/// numbered from 1 in the reason. Any unit.
std::optional<RuleFault> TemplateRowFault(int row, double elevation, double height,
                                          const char* unit);

// ---- Vehicles -----------------------------------------------------------------------------------

/// The fields of the vehicle rule: the axle row of the fault, or the tandem spacing.
inline constexpr int kVehicleRuleTandemSpacing = -1;

/// The spacing of axle `axle` (from 0) to the next: its smallest value not above its largest.
/// Any unit; the reason names the axles from 1 ("axles 2-3").
std::optional<RuleFault> AxleSpacingFault(int axle, double minSpacing, double maxSpacing,
                                          const char* unit);
/// A vehicle with a tandem has its two axles apart: a spacing above 0.
std::optional<RuleFault> TandemSpacingFault(bool includeTandem, double spacing);

/// The rules of one vehicle: every axle spacing but the last (which has no next axle) and the
/// tandem. `what` names the vehicle ("Vehicle 1") at the head of the reason; lengths in ft.
std::optional<RuleFault> VehicleFault(const std::string& what, const LiveLoadVehicle& v);
std::optional<RuleFault> VehicleFault(const std::string& what, const VehicleRecord& v);
/// The same rules over `count` axle rows (a library vehicle's, which holds its axles as a
/// design's vehicle does).
std::optional<RuleFault> VehicleFault(const std::string& what, const VehicleAxle* axles, int count,
                                      bool includeTandem, double tandemSpacing);

// ---- The whole design ---------------------------------------------------------------------------

/// The first rule the design's values break, weighed in the units the design shows (a metric
/// design's lengths in m, as its dialogs weigh them), with the reason as the design file reader
/// gives it: the section with its strand template (SectionFault), the design span, the spans of
/// a continuous layout, the segments, the debonded lengths, the bars and the vehicles.
std::optional<std::string> DesignAgreementFault(const ProjectModel& project,
                                                const SectionModel& section,
                                                const LoadsModel& loads,
                                                const PrestressModel& prestress);

}  // namespace kordel
