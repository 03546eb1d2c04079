// The rules between fields of a design: values that are each within their own range (field
// ranges, quantity bounds) and still cannot stand together, such as a centroid above the top of
// its girder or segments that do not add up to the girder they make. Each rule is one function
// here, called by the dialog whose OK takes the values (with the values as it shows them) and by
// the design file reader (RequireAgreement, after the whole file is read and before the
// document takes it), so that a design the reader opens is one the dialogs could have made.
//
// A rule answers nullopt when the values agree, else why they do not, as a sentence naming
// the values, and which of its fields a dialog puts the focus on.
//
// This header is the one declaration of the rules, which every door reads. Each part of the
// design has a file of its own that defines its rules and walks them over a design (the banners
// below name it): a new rule goes in the file of the part whose fields it ties, and into that
// part's walk, so that the reader, the save and the dialogs take it at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/model_limits.h"
#include "document/model_records.h"
#include "platform/declared_field.h"
#include "platform/number_range.h"

namespace kordel {

struct ProjectModel;
struct SectionModel;
struct MaterialsModel;
struct LoadsModel;
struct PrestressModel;
struct OptionsModel;
struct DialogWay;

/// A rule the values break: why, and the field of the rule (the rule's own codes) to mend.
struct RuleFault {
    std::string reason;
    int field = 0;
};

/// A field of a design that a break names as broken: the design's member, the field as a refusal
/// names it ("Height", "Span 2, span length"), its declaration and the dialog that shows it
/// (screen_ways.h), and whether it lies out of its own range (else it breaks a rule between
/// fields).
struct BrokenField {
    const void* member = nullptr;
    std::string name;
    const platform::DeclaredField* field = nullptr;
    const DialogWay* way = nullptr;
    bool outOfRange = false;
};

/// A rule a whole design breaks: why, as the design file reader gives it, and the dialogs that
/// mend it (any one of them; screen_ways.h), empty when no dialog does.
struct RuleBreak {
    std::string reason;
    std::vector<const DialogWay*> ways = {};
    /// The fields it refuses: the ranges and rules built on one of them wait for it to be mended.
    std::vector<BrokenField> fields = {};

    /// The way to the break on the screen, in the labels of a design in `metric` units: to the
    /// fields it refuses where it names them ("Bridge Section Geometry... > Properties... >
    /// "Height,in""), else to its dialogs; "" where no dialog mends it.
    std::string Where(bool metric) const;
};

/// What a refusal says in place of a range built on `source`, a field that is itself broken
/// (no range built on a broken value mends anything), for a field of the dialog `dialog`, in the
/// labels of a design in `metric` units: "its range waits on Height ("Height,in"), which is
/// itself out of its range."; where `source` is shown by another dialog, it names the way there
/// and says to mend it there first: "its range waits on Height (Bridge Section Geometry... >
/// Properties... > "Height,in"), which is itself out of its range: mend it there first."; of
/// a source that breaks a rule, "..., which itself breaks a rule."
std::string WaitOn(const BrokenField& source, const DialogWay* dialog, bool metric);
/// `range` waiting on `source` (WaitOn): the same ends, which take what they took, and the
/// words a refusal says in place of them (NumberRange::none).
platform::NumberRange WaitingOn(platform::NumberRange range, const BrokenField& source,
                                const DialogWay* dialog, bool metric);

/// The break of a rule a dialog's OK brings: `now`, the rule on the values OK would leave, unless
/// the values the dialog opened with broke it in the same words (`before`). A dialog whose OK
/// weighs its values against those of another dialog (a strand against the strand template's
/// places) judges only what it changes, as every OK is weighed (CKordelDoc::BreakNotStanding): a
/// break that stood before it is the line a design held stands by, and an OK that leaves it as
/// it was is taken; one that breaks the rule anew, or otherwise, is refused.
std::optional<RuleFault> FaultBrought(std::optional<RuleFault> now,
                                      const std::optional<RuleFault>& before);

// ---- The girder section and its outline (agreement_rules_section.cpp) ---------------------------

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
    kSectionRuleName,         ///< a name longer than a section's name may be
    kSectionRuleProperties,   ///< a property out of the range Section Properties gives it
    kSectionRuleWebWidth,     ///< webs of no width, or wider together than the section
    kSectionRuleType,         ///< a section of a height with no section type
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
    int webCount = 0;
    double webWidth = 0;  ///< of one web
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
/// not built yet, and passes. Its webs, which carry the shear, have a width, and together they
/// fit the width of the section (of the outline, else of its wider flange). The reason words
/// the values in the units of a metric design when `metric` (m, m2, m4).
std::optional<RuleFault> SectionPropertiesFault(const SectionProperties& inches, bool metric);

/// The properties typed for a section that has an outline are the outline's: the height its top
/// (its bottom at 0), the centroid its net centroid (the outline less its voids) and the webs
/// together no wider than the outline's net width through that centroid. Section Properties, the
/// section library and the design files keep both, the properties as typed or published (an area
/// to the square inch, a centroid to a hundredth) and the outline as drawn: the analysis takes
/// the properties along the girder and the outline at its solid ends, in the strain
/// compatibility and the handling checks, so that the two describe one girder. Deriving the
/// properties from the outline would replace every library section's published values; they
/// are held to it instead: the height and the centroid within 1 % of the height or half an inch
/// (a dimension rounded to the inch), the webs within an inch a web (a width typed to the inch,
/// and the shear key's recess that a box beam's or slab's typed web leaves out). A section with no
/// outline passes.
std::optional<RuleFault> OutlinePropertiesFault(const SectionModel& section, bool metric);

/// Every rule the design file reader holds a design's girder section to, in the order it
/// applies them: a name of at most kMaxSectionNameChars characters, a type (1 to
/// kSectionSpecial) for a section of a height, the coordinates and the strand
/// template within the ranges their dialogs give them (input_ranges.h, worded in inches as the
/// reader words them), the properties a shape can have (SectionPropertiesFault), the template
/// rows within the height (TemplateRowFault, in the units of a metric design when `metric`) and
/// the properties its outline has (OutlinePropertiesFault). The section library's reader, the
/// import of the older section archive, the section dialogs and the design file reader all apply
/// it, so that a section a library or a dialog lets into a design is one the design saves and
/// opens.
std::optional<RuleFault> SectionFault(const SectionModel& section, bool metric);

/// The elevations a strand template row of a section `height` high takes: 0 to the height (a
/// grid of the template takes it as the range of its elevation cells). Any unit.
platform::NumberRange TemplateElevationRange(double height);
/// A strand template row within the section's height (TemplateElevationRange). `row` is
/// numbered from 1 in the reason. Any unit.
std::optional<RuleFault> TemplateRowFault(int row, double elevation, double height,
                                          const char* unit);

/// The width of a girder section, in: across its outline, else its wider flange.
double SectionWidth(const SectionProperties& section);

/// The girder's volume-to-surface ratio (in) at most its section's area (in2) over its width
/// (in). The code's V/S is the area over the surface exposed to drying, not the whole perimeter
/// (a slab beam under a deck with grouted sides dries through its soffit alone, a V/S of its
/// height): whatever the deck and the grout cover, what is seen from below the bridge stays open
/// to the air, and that is at least as wide as the section. A section of no size yet has nothing
/// to hold it to.
// AASHTO LRFD 6th ed. Art. 5.4.2.3.2 and C5.4.2.3.2 (V/S of the surface exposed to drying)
std::optional<RuleFault> VolumeToSurfaceFault(double ratioIn, double areaIn2, double widthIn,
                                              bool metric);

// ---- Spans, segments and supports (agreement_rules_geometry.cpp) --------------------------------

/// The design span within the girder: above 0 and below the girder's length (a span of 0 on a
/// girder of 0 is the design not built yet, and passes). The reason names both lengths, and the
/// release span too where it is longer than the girder as well (ReleaseSpanFault), as a girder
/// typed shorter than both spans leaves it. Any unit.
std::optional<RuleFault> DesignSpanFault(double girderLength, double designSpan, double releaseSpan,
                                         const char* unit);

/// The release span within the girder: the girder rests on two supports at release, so the span
/// between them is above 0 and at most the girder's length (within 0.001). A span of 0 on a
/// girder of 0 is the design not built yet, and passes. Any unit.
std::optional<RuleFault> ReleaseSpanFault(double girderLength, double releaseSpan,
                                          const char* unit);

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
/// and its right bearing at offsetLeft + girderLength - padRight. Each bearing stands at its
/// support, within the span's end twentieth of its support line (0.05 of the span): the
/// continuous beam carries the spans on their support lines, and the girder takes the chain's
/// effects from its bearings on, so a bearing away from its support would give the girder's end
/// the chain's effects of a point within the span (the stations of a span are checked from its
/// twentieth point on, ahead of which its bearings and their faces lie). Within 0.001, in any
/// unit. A span with no lengths at all is the span of a design not built yet, and passes.
std::optional<RuleFault> GirderInSpanFault(int span, double spanLength, double girderLength,
                                           double offsetLeft, double padLeft, double padRight,
                                           const char* unit);

/// On a continuous chain, the girder designed is the girder of its span's row of the span layout
/// (m_nCurrentSpan): the girder length the row's girder length and the design span the row's
/// girder less its two pad offsets, within 0.001 ft, as Geometry and Span Layout keep them (a
/// command that changes one gives the other its values). Lengths in ft, worded in the design's
/// units. A simple span's row is the analysis's own, and passes.
std::optional<RuleFault> CurrentSpanRowFault(const ProjectModel& project, bool metric);

/// The fields of the handling-supports rule.
enum SupportRuleField : int { kSupportRuleBetween, kSupportRuleLeft, kSupportRuleRight };

/// Two supports of the girder in handling, `left` from its left end and `right` from its right
/// end, leave the girder hanging between them: Left + Right is less than `girderLength`
/// (kSupportRuleBetween: they neither meet nor cross); and each lies in the half of the girder
/// at its own end, at most half the girder from it, so that the left support stays left of the
/// right one wherever the analysis places them on the span (a girder of no length yet passes).
/// Anywhere else is taken: the checks of the hanging girder hold for any such pair. `what`
/// names the pair as Stripping and Handling shows it ("Lifting/Handling supports", "Shipping
/// supports"); lengths worded in `unit` ("ft" or "m") as that dialog shows them, to 0.01 ft or
/// 0.001 m.
std::optional<RuleFault> HandlingSupportsFault(const char* what, double left, double right,
                                               double girderLength, const char* unit);

// ---- The cross-section and its deck (agreement_rules_geometry.cpp) ------------------------------
//
// These rules take the design's values in its US units (in and ft, as the design holds them) and
// word them in the units the design shows when `metric`, each value named by its declaration
// (field_declarations.h); a dialog hands in what it shows converted back. A limit one rule holds
// a value to is met by a value that reaches it to round-off.

/// The lanes a curb-to-curb width `w` holds (ft, or m when `metric`): 12-ft lanes above 24 ft,
/// two lanes from 20 ft to 24 ft, one below (in metres the same lengths times 0.3048).
int LanesFromCurbToCurb(double w, bool metric);

/// The lanes the curb-to-curb width `curbToCurb` holds (LanesFromCurbToCurb, with the width taken
/// a round-off wider so that a width shown in metres holds what it holds in feet). Width in ft,
/// or m when `metric`.
int LanesHeld(double curbToCurb, bool metric);

/// At most the lanes the curb-to-curb width holds (LanesHeld). Width in ft, or m when `metric`.
std::optional<RuleFault> LaneCountFault(int lanes, double curbToCurb, bool metric);

/// The width (ft) of each design lane on the curb-to-curb width `curbToCurbFt` (ft), its lanes
/// (LanesHeld) side by side: 12 ft, or half of a width from 20 to 24 ft, whose two lanes share it;
/// a width of one lane is that lane's, up to 12 ft.
double DesignLaneWidthFt(double curbToCurbFt);

/// The cross-section of `beams` beams adds up to the bridge: the overhang is at most half the
/// bridge width, and the two overhangs and the spacings between the beams make the width within
/// 0.001 ft (in metres the same length, 0.0003048 m, so that a design that opens in one unit
/// system saves in the other): Geometry works the spacing out of the overhang and the overhang
/// out of the spacing so. A design not built yet, with no beams, passes. Lengths in ft, or m
/// when `metric`.
std::optional<RuleFault> CrossSectionFault(int beams, double bridgeWidth, double overhang,
                                           double spacing, bool metric);

/// The girder designed, `currentGirder` (from 1), is one of the `beams` of the bridge's
/// cross-section: 1 to `beams`, as Geometry's girder arrows take it. A design not built yet,
/// with neither, passes.
std::optional<RuleFault> CurrentGirderFault(int beams, int currentGirder);

/// The span of the girder designed, `currentSpan` (from 1), is one of the `spans` of a continuous
/// chain: 1 to `spans`, as Geometry's span arrows take it. The analysis takes its live loads and
/// its support values from that span; a simple span is span 1 whatever it holds
/// (CurrentSpanInUse), and passes.
std::optional<RuleFault> CurrentSpanFault(bool continuous, int spans, int currentSpan);

/// A composite deck has a thickness: a deck that acts with the girder is not 0 thick. Any unit.
std::optional<RuleFault> CompositeDeckFault(bool composite, double deckThickness, const char* unit);

/// The fields of the deck rule.
enum DeckRuleField : int {
    kDeckRuleWearingSurface,
    kDeckRuleHaunch,
    kDeckRuleDeckWidth,
    kDeckRuleHaunchWidth,
};

/// The widths of a composite deck that bears on a girder: the deck width belonging to the girder
/// the spacing and the overhang hold (`beams`, `exterior`; spacing, overhang and bridge width in
/// ft), in: an interior girder takes a spacing, an exterior one the larger of a spacing and half
/// a spacing with the overhang, a girder alone the bridge's width.
double DeckWidthHeld(int beams, bool exterior, double spacingFt, double overhangFt,
                     double bridgeWidthFt);

/// What the deck rule reads of a design, in (the widths held and the web's from the cross-section
/// and the section).
struct DeckValues {
    double deckThickness = 0;
    double wearingSurface = 0;
    double haunchThickness = 0;
    double deckWidth = 0;
    double haunchWidth = 0;
    double topFlangeThickness = 0;  ///< the girder's; 0 where the section gives none
    double topFlangeWidth = 0;      ///< the girder's; 0 where the section gives none
    double webWidth = 0;            ///< of all the webs together
    double widthHeld = 0;           ///< DeckWidthHeld
};

/// A width typed to the inch, or made from a spacing typed to a hundredth of a foot (8.33 ft for
/// 8 ft 4 in is 99.96 in), meets a width it is held to within half an inch, in: the deck rule
/// takes its widths with this much to spare, as the spacing rule takes a section's width with
/// 1 % to spare.
inline constexpr double kWidthRoundingIn = 0.5;

/// A composite deck that bears on its girder: an integral wearing surface thinner than the deck
/// it wears (what is left, the structural deck, acts with the girder); a haunch that, where it is
/// negative (the girder's top set into the deck), sinks the girder no deeper than the structural
/// deck, nor than its own top flange, which the deck is taken out around; a deck width that covers
/// the girder's top flange (its webs, where they are the wider or it gives no flange) and reaches
/// no further than the width the spacing holds (each within kWidthRoundingIn); and, where the
/// haunch has a thickness, a haunch width between the width of the webs and the deck's, which it
/// carries. The caller applies it to a composite deck only.
std::optional<RuleFault> DeckFault(const DeckValues& deck, bool metric);

/// The fields of the composite-section rule.
enum CompositeRuleField : int { kCompositeRuleHaunch, kCompositeRuleOverlay };

/// The girder with its composite deck keeps its centroid within the girder, below its top: the
/// section the section-property stage composes (the girder with its haunch and its deck, and with
/// the deck and its overlay, the deck in girder concrete at its effective width, all from the
/// design's inputs as the analysis takes them) has its centroid under the girder's top fibre, so
/// that the girder's top and the deck lie on the compressed side of a positive moment and every
/// section modulus keeps its sign (the stress checks, the cracking moment and the deck's fibre
/// take them so). A haunch or overlay no span's depth rule stops (1000 in on a 192 ft span) lifts
/// the centroid out of the girder. The field is kCompositeRuleOverlay where the deck passes and
/// the deck with its overlay does not. The caller applies it to a composite deck. Defined with the
/// composite deck's provisions, in engine/core/composite_deck.cpp.
std::optional<RuleFault> CompositeSectionFault(const ProjectModel& project,
                                               const SectionModel& section,
                                               const MaterialsModel& materials,
                                               const OptionsModel& options, bool metric);

/// The user's effective deck width (in) is part of the deck width belonging to the girder (in):
/// at most that. Applied where the effective width is the user's, under a composite deck.
std::optional<RuleFault> UserEffectiveWidthFault(double effectiveWidth, double deckWidth,
                                                 bool metric);

/// Girders that stand side by side without overlapping: with more than one beam, a spacing (ft)
/// above 0 and at least the section's width (in, that of its outline, else its wider flange),
/// to within the rounding of a library width (box beams and decked bulb-tees abut at a spacing
/// equal to their width). A section of no width yet has nothing to hold the spacing to.
std::optional<RuleFault> GirderSpacingFault(int beams, double spacingFt, double sectionWidthIn,
                                            bool metric);

/// The curb-to-curb width lies within the bridge width (both ft). A design not built yet, with
/// neither, passes.
std::optional<RuleFault> CurbToCurbFault(double curbToCurbFt, double bridgeWidthFt, bool metric);

/// de as the cross-section gives it with the curbs equally far in, ft (the dialog's starting de):
/// the curb stands half the difference of the bridge and the curb-to-curb widths in from the
/// deck's edge, the girder's centre line the overhang in from that edge and its exterior web
/// `webLocationIn` (in) out from its centre line, so de = overhang - (bridge width - curb to
/// curb) / 2 - web location.
double CurbDistanceOf(double overhangFt, double bridgeWidthFt, double curbToCurbFt,
                      double webLocationIn);

/// de is typed to the hundredth of a foot (-1.29 ft for the -1.2917 ft of a box beam's web 21.5
/// in out): the limits of de are met to within half of that.
inline constexpr double kCurbDistanceRoundingFt = 0.005;

/// The de an exterior girder may have, ft: its curb (on the girder's side) stands anywhere from
/// the deck's edge to the room the two curbs share, the bridge width less the curb-to-curb
/// width, in from that edge (a barrier on one side and a sidewalk on the other stand unequally
/// far in). The girder's centre line stands the overhang in from the edge and its exterior web
/// `webLocationIn` (in) out from that line, so de runs from overhang - web location - room to
/// overhang - web location.
platform::NumberRange CurbDistanceRange(double overhangFt, double bridgeWidthFt,
                                        double curbToCurbFt, double webLocationIn);

/// de, the distance (ft) from the exterior girder's web to the curb, puts that curb on the deck
/// and within the room the two curbs share (CurbDistanceRange, each end met within
/// kCurbDistanceRoundingFt): a curb off the deck, or farther in than both curbs' room, is no
/// bridge. The distribution factors take de in their formulas and the curb it places in the
/// lever rule (LeverRuleCurbFt). The caller applies it to an exterior girder of several, whose
/// distribution factor takes de.
std::optional<RuleFault> CurbDistanceFault(double deFt, double overhangFt, double bridgeWidthFt,
                                           double curbToCurbFt, double webLocationIn, bool metric);

/// The curb the lever rule of an exterior girder takes, ft from the girder's centre line: the
/// one de places, de plus the web location. A de within kCurbDistanceRoundingFt of the one the
/// widths give with the curbs equally far in (CurbDistanceOf) stands for that curb, which the
/// widths place to the last digit.
double LeverRuleCurbFt(double deFt, double overhangFt, double bridgeWidthFt, double curbToCurbFt,
                       double webLocationIn);

// ---- The girder ends and bearings (agreement_rules_geometry.cpp) --------------------------------

/// The fields of the end-block rule.
enum EndBlockRuleField : int {
    kEndBlockRuleWidth,
    kEndBlockRuleLength,
    kEndBlockRuleOutline,  ///< the end blocks included on a section with no outline
};

/// End blocks of a section of `sectionType` (an I-girder's of `width` in, with a `transition`
/// ft; the solid ends of a U-beam, box beam or slab, which take the length alone): the section
/// has an outline (`hasOutline`), which the analysis builds the end's section from (the I's web
/// widened, the U's top closed, the box's or slab's voids filled), so that a section given by
/// its properties alone, with no outline, takes none; an I-girder's block at least as wide as its
/// web and at most as wide as the section; and the end zone (the block and its transition) at
/// most half of the girder (ft), so that the two ends do not overlap. The caller applies it where
/// the end blocks are included; a shape that takes none passes.
std::optional<RuleFault> EndBlockFault(int sectionType, bool hasOutline, double width,
                                       double length, double transition, double webWidthIn,
                                       double sectionWidthIn, double girderLengthFt, bool metric);

/// The bearing pad (in) at most a tenth of the design span (ft) long: the face of each bearing
/// lies within the span's end twentieth, so that the stations near each bearing keep their order
/// (the bearing, its face, the twentieth point) and the two ends' never cross.
std::optional<RuleFault> BearingPadFault(double padIn, double designSpanFt, bool metric);

/// How far the girder reaches past each of its bearings, ft: its end distances, as the analysis
/// places the bearings. A span row of a continuous chain places its girder, each end at its own
/// distance past its bearing; where the current span's row describes the girder designed (its
/// girder length the girder's, its pad offsets adding up to the girder length less the design
/// span) its pad offsets are the end distances. A simple span, and a row that describes another
/// girder, put the bearings half the difference from the ends.
struct EndDistances {
    double left = 0;
    double right = 0;
};
EndDistances GirderEndDistances(const ProjectModel& project);

/// The bearing pad (in) under its girder: a pad is centred on its bearing, and its half reaches
/// no further than the girder's end past that bearing (`ends`, ft), within round-off.
std::optional<RuleFault> BearingPadEndFault(double padIn, const EndDistances& ends, bool metric);

/// The height of the girder with its deck, in: its section's height, with the haunch, the deck
/// and the overlay less the integral wearing surface where the deck is composite.
double CompositeHeight(const ProjectModel& project, const SectionModel& section);

/// The girder no deeper than its span allows: its height with the deck (in, CompositeHeight) and
/// half the bearing pad (in) reach at most to mid-span from each bearing, so that the section a
/// girder's depth from each bearing's face, where the shear near it is checked, lies on that
/// bearing's half of the design span (ft).
std::optional<RuleFault> GirderDepthFault(double heightIn, double padIn, double designSpanFt,
                                          bool metric);

// ---- Materials and ages (agreement_rules_materials.cpp) -----------------------------------------

/// f'ci at release at most the girder's f'c: the concrete does not lose strength after release.
/// Any unit (`unit` names it: "ksi", "MPa").
std::optional<RuleFault> ReleaseStrengthFault(double fc, double fci, const char* unit);

/// The girder's modulus at release (Eci) at most its final modulus (Ec), where both are entered:
/// the concrete stiffens as it gains strength after release, as f'ci is at most f'c. Any unit
/// (`unit` names it: "ksi", "MPa").
std::optional<RuleFault> ReleaseModulusFault(double Ec, double Eci, const char* unit);

/// The loss method of the pretensioned strands: the LRFD 6th edition's detailed and approximate
/// methods take the losses of a pretensioned girder alone, and are not for a girder that is
/// post-tensioned as well (`prestressType` kPostTensioned), whose losses the LRFD 3rd edition's
/// method or the Standard Specifications' take (Materials greys the two out for it).
std::optional<RuleFault> LossMethodFault(int prestressType, int lossMethod);

/// The fields of the strand rule.
enum StrandRuleField : int { kStrandRuleArea, kStrandRuleDiameter };

/// The area of a strand (in2, `area` names it) that its nominal diameter (in, `diameter`) can
/// hold: at most the diameter's circle, pi d^2 / 4 (a wire is the whole of it), and at least
/// half of it. A seven-wire strand fills about 0.77 of its circle, a compact (drawn) strand about
/// 0.9, a three-wire strand about 0.65; an area outside these bounds is no strand of that
/// diameter (a slip of the decimal point, an area of the whole pattern), and would give a force
/// and a transfer length that belong to different strands. The values are worded in the design's
/// units by their declarations.
std::optional<RuleFault> StrandAreaFault(const platform::DeclaredField& area, double areaIn2,
                                         const platform::DeclaredField& diameter, double diameterIn,
                                         bool metric);

/// The ages of a girder's life the analysis reads (days), and which of them it reads.
struct GirderAges {
    double transfer = 0;    ///< the pretension's transfer (release): always read
    double deck = 0;        ///< the deck's casting
    double continuity = 0;  ///< continuity made
    double final = 0;       ///< the end of service
    bool deckRead = false;
    bool continuityRead = false;
    bool finalRead = false;
    /// The tendons stressed, kTendonStressingBeforeDeck (model_prestress.h) days before the deck
    /// is cast.
    bool stressingRead = false;
};
/// The ages of `materials` and which of them the analysis reads for a design of `continuous`
/// spans, `postTensioned` with tendons: the deck's casting where the restraint moments, the
/// losses with post-tensioning (computed, either the strands' or the tendons') or the LRFD 6th
/// edition's detailed losses take it, continuity for continuous spans, the end of service for
/// the detailed losses, the tendons' stressing for the losses with post-tensioning.
GirderAges AgesOf(const MaterialsModel& materials, bool continuous, bool postTensioned);
/// The fields of the ages rule: the later of the two ages out of order.
enum AgeRuleField : int {
    kAgeRuleDeck,
    kAgeRuleContinuity,
    kAgeRuleFinal,
};
/// The ages read in the order of a girder's life: the release, then the tendons' stressing, then
/// continuity and the deck (either first), then the end of service, each after the ones before.
/// The reason names the two ages out of order by their declarations.
std::optional<RuleFault> GirderAgesFault(const GirderAges& ages);

// ---- Strands, tendons and bars (agreement_rules_prestress.cpp) ----------------------------------

/// The transfer length of the pretensioned strands, `factor` strand diameters of `diameterIn`,
/// at most half of the girder (ft): the strands reach their stress from each end before they
/// meet at mid-length.
std::optional<RuleFault> TransferLengthFault(double factor, double diameterIn,
                                             double girderLengthFt, bool metric);

/// The pulls of the pretensioned strands within the highest pull of their strand, `strandKind`
/// (MaxPullOfFpu of field_ranges.h: 0.70 fpu stress-relieved, 0.75 fpu low-relaxation strand):
/// the top and the balance pull fractions and the pull of each strand group in use. The field
/// is -2 for the top pull, -1 for the balance pull, else the group (from 0). Layout and Pull and
/// the Strand List range the pulls by the strand of the design; Materials, which changes the
/// strand, holds the pulls to the strand chosen by this rule.
inline constexpr int kPullRuleTop = -2;
inline constexpr int kPullRuleBalance = -1;
std::optional<RuleFault> StrandPullFault(const PrestressModel& prestress, int strandKind);

/// The least distance between two places of a strand template where strands stand, in: rows
/// apart in height, and along a row the pairs at their locations either side of the centreline
/// and the single strand on it. Rows of no positions and locations past the template's columns
/// hold none; rows at one elevation are one level. 0 where no two places differ.
struct TemplatePitch {
    double distance = 0;  ///< in
    int level = 0;        ///< template row (from 1) of the place, the lower of two rows
    int otherLevel = 0;   ///< template row (from 1) of the other place; `level` along a row
};
TemplatePitch LeastTemplatePitch(const double (*strandTemplate)[kMaxPatternColumns], int rows,
                                 int columns);
/// Strands of `diameterIn` that fit the strand template: the diameter at most the least
/// distance between two of its places (LeastTemplatePitch), or strands at neighbouring places
/// would overlap. A template of one place, or no strand yet, passes.
std::optional<RuleFault> StrandPitchFault(const double (*strandTemplate)[kMaxPatternColumns],
                                          int rows, int columns, double diameterIn, bool metric);

/// The drape (hold-down) point by its distance from the left bearing ("Fix:"), ft: above 0 and at
/// most mid-span of the design span `designSpanFt`, as by its fraction of the span: the strands
/// are draped alike from both ends, so the two drape points meet at mid-span and never pass each
/// other. A design of no span yet takes the declared range. The walk of ranges and the
/// Pretensioning dialog range the distance by it.
platform::NumberRange DrapeDistanceRange(double designSpanFt);

/// The heights the pretensioned strands take in a section `heightIn` high: 0 to the height. A
/// section of no height yet takes the declared range.
platform::NumberRange StrandCentroidRange(double heightIn);
/// The centroids a force entry takes in a section `heightIn` high: above 0 and below the height.
/// The force is the resultant of strands that lie in the concrete, so that it lies inside the
/// section, never on its bottom or top face (the Pretensioning dialog and the ranges of a design
/// file, input_ranges.h, range "CG at the girder end" and "CG at the drape point" by it). A section
/// of no height yet takes the declared range.
platform::NumberRange ForceCentroidRange(double heightIn);
/// The pretensioned strands within the section: a pattern's levels that hold strands at the
/// girder end and at the drape point within StrandCentroidRange (a force entry's centroids are
/// ranged by ForceCentroidRange, as their fields). Worded in the design's units, in one line:
/// the field, its range and the reason.
std::optional<RuleFault> StrandLevelsFault(const SectionModel& section,
                                           const PrestressModel& prestress, bool metric);

/// Each strand of a pattern in a place of its own within the girder, at the girder end and at
/// the drape point: the strands of `groups` (the first `count`, as the group builder lays them
/// from the pattern and the template: a pair at plus and minus its location from the centreline,
/// a single strand at its location), each of `diameterIn`, whole within the section's height
/// (its centre at least its radius from the bottom and the top), and no two closer than the
/// diameter, centre to centre, or they would share concrete. Draped strands of a level whose
/// drape-point elevation was never set lie at 0, on the bottom face, half outside the girder. A
/// pair at location 0 has no place across the girder given (the layouts before the template held
/// locations kept none) and is held to the height alone. Worded in the design's units, naming the
/// levels of the pattern that hold the strands there as Layout and Pull shows them: each level
/// with the group box of its place and the grid of its group ("level 1 of \"Pattern at Drape
/// Point\", \"Draped Group\""), and the elevation to set, the drape point's there and the strand
/// template's row's at the girder end.
struct StrandPlacesOf {
    double heightIn = 0;                          ///< the girder's height; 0: not known yet
    int rows = 0;                                 ///< levels of the pattern (template rows) in use
    int patternType = 0;                          ///< kPatternDraped: the draped strands count
    const StrandPatternRow* endRows = nullptr;    ///< the pattern at the girder end, inches
    const StrandPatternRow* drapeRows = nullptr;  ///< and at the drape point
    const StrandGroup* groups = nullptr;          ///< the groups built from them
    int groupCount = 0;
    double diameterIn = 0;  ///< the strands' diameter
};
std::optional<RuleFault> StrandPlacesFault(const StrandPlacesOf& pattern, bool metric);
/// Levels of a pattern (numbered from 1, ascending) as the rules' words name them: "level 16",
/// "levels 16 to 35", "levels 2, 5 and 7"; empty for none.
std::string LevelsText(const std::vector<int>& levels);

/// The places for strands a strand template holds: the positions of its first `rows` rows.
double TemplatePlaces(const double (*strandTemplate)[kMaxPatternColumns], int rows);
/// The strands a force entry stands for, as its girder holds them: the places of the strand
/// template (TemplatePlaces) of a section `heightIn` high, each for a strand of `areaIn2` pulled
/// to `pull` of its `fpuKsi`.
struct TemplateStrands {
    double heightIn = 0;  ///< the section's height, in; 0: no section yet
    double places = 0;    ///< the template's places for strands
    double pull = 0;      ///< the balance pull fraction, x fpu
    double fpuKsi = 0;    ///< the strand's fpu, ksi
    double areaIn2 = 0;   ///< one strand's area, in2

    /// The force of one strand at its pull, kip.
    double StrandForce() const { return pull * fpuKsi * areaIn2; }
};
/// The template's strands of a design: its section's template, its balance pull and its strand.
TemplateStrands TemplateStrandsOf(const SectionModel& section, const MaterialsModel& materials,
                                  const PrestressModel& prestress);
/// The jacking forces a force entry takes, kip: above 0, and at most the force of as many strands
/// as the strand template has places for, each pulled to its pull (places x pull x fpu x As).
/// A force entry is the resultant of pretensioned strands, Aps = Pj / (pull fpu), whose losses
/// and strength the analysis works out as for those strands: a force that stands for more strands
/// than the girder has places for is the prestress of no girder of this section (8,000 kip on a
/// 98-place template of 0.153 in2 strands at 0.75 fpu is 258 strands, and leaves more loss than
/// jacking stress), and the pattern entry, which lays its strands at the template's places, can
/// never reach it. A template of no places holds no strand and carries no force: its range holds
/// no value and says so (NoPlacesForTheForce), naming where the places are added. The bound takes
/// the round-off of a force typed in kN and held in kip. A section of no height yet, or a strand
/// of no force yet (their own ranges refuse them), takes the declared range. The Pretensioning
/// dialog and the ranges of a design file (input_ranges.h) range "Pjack" by it: one range, one
/// message at every door, which says what sets the bound ("at most 3036.28 kip, the force the
/// template's 98 places carry"). A force typed as the report prints it, to a tenth of a kip (kN
/// in a `metric` design: kJackingForceReportPlaces), is taken where it rounds to the bound there:
/// up to half that tenth past the bound (1115.4 kip for the 1115.37 kip of 36 places).
platform::NumberRange JackingForceRange(const TemplateStrands& strands, bool metric);
/// The places the report prints a jacking force at, in kip or kN.
inline constexpr int kJackingForceReportPlaces = 1;
/// What a force entry's range (JackingForceRange) says where its template has no places, with the
/// way to the dialog that adds them (screen_ways.h): "... add them in Strand Template
/// (Prestressing (Pretensioning)... > Layout and Pull... > Edit Template..., with Strand Pattern
/// chosen)."
const char* NoPlacesForTheForce();
/// A force entry's jacking force `PjKip` beyond JackingForceRange of `strands`, said as the
/// strands it stands for against the template's places: why Materials refuses a strand chosen in
/// place of the design's that leaves the force more than its girder carries (Pjack itself is
/// refused by its range). Worded in the design's units. A force at most the bound, or at most 0,
/// or on a template of no places (which no strand mends; the range says so), passes.
std::optional<RuleFault> JackingForceFault(double PjKip, const TemplateStrands& strands,
                                           bool metric);

/// Debonded lengths of a strand on a girder of `girderLength`: `end` from each end and `mid`
/// either side of mid-length leave a bonded length between them, end + mid < girderLength / 2.
/// The fields are 0 (end) and 1 (mid). Any unit; `what` names the strand ("Group 3").
std::optional<RuleFault> DebondedLengthFault(const std::string& what, double end, double mid,
                                             double girderLength, const char* unit);

/// Every strand debonded at the girder ends: `debonded` of the `strands` of the groups have a
/// debonded length at the ends and none stays bonded there (a design with no strands yet has
/// nothing to debond, and passes).
std::optional<RuleFault> EveryStrandDebondedFault(double strands, double debonded);

/// A tendon's profile as the analysis lays it: from the girder's left end to its right end
/// (`profile` [point][TendonProfileValue], ft from the girder's left end, within 0.001). The
/// analysis takes every tendon so: its parabola from the left end over the girder's length with
/// its vertex at mid-length, its force at every station, the friction and anchor set of a tendon
/// the girder's length long (the Post-Tensioning dialog gives each tendon the girder's length). A
/// tendon anchored anywhere else is not the tendon analysed, and is refused; the vertex's stored
/// position is read by nothing. `tendon` numbers it from 1 in the reason; the field is the
/// profile point to mend (TendonProfilePoint). Any unit for the positions.
std::optional<RuleFault> TendonProfileFault(int tendon, const double (*profile)[3],
                                            double girderLength, const char* unit);

/// The heights a tendon's centroid takes in a section `heightIn` high in a duct `ductIn` across:
/// half the duct or more from the bottom and from the top, so that the duct lies within the
/// concrete (0 to the height for a duct of 0; the tendon grid ranges its centroid cells by the
/// narrowest duct of its tendons, and OK each tendon by its own). A section of no height yet
/// takes the declared range.
platform::NumberRange TendonCentroidRange(double heightIn, double ductIn = 0);
/// The fields of the tendon centroid rule.
enum TendonRuleField : int { kTendonRuleCgEnd, kTendonRuleCgMid, kTendonRuleZ };
/// A tendon's profile within the section: its centroid at the end and at midspan (in, whatever
/// the design's units, as the tendon grid shows them) within TendonCentroidRange of its duct
/// `ductIn`, and the tendon where the analysis lays it, those centroids raised by its offset `z`
/// (in), within that range at both: the parabola between them, at every station, lies within it
/// too. One line: the field, its range and the reason. `tendon` is numbered from 1.
std::optional<RuleFault> TendonCentroidFault(int tendon, double cgEnd, double cgMid, double z,
                                             double ductIn, double sectionHeightIn);

/// The duct diameters a tendon takes in webs `webWidthIn` wide, in: from 0 to less than the
/// width of one web (the tendon grid ranges its duct cells by it). A section of no web yet takes
/// the declared range.
platform::NumberRange DuctDiameterRange(double webWidthIn);
/// A tendon's duct narrower than the web it runs in (DuctDiameterRange): the duct lies inside the
/// web with concrete either side of it. The shear check takes a quarter of the largest duct from
/// each web (bv = bw - webs x d / 4), so that a duct as wide as four webs leaves a shear width of
/// 0, and a wider one a negative width, a negative Vc and a negative shear stress. `tendon` is
/// numbered from 1; in inches whatever the design's units, as the tendon grid shows them.
std::optional<RuleFault> DuctWidthFault(int tendon, double ductIn, double webWidthIn);

/// The fields of the bar-row rule.
enum BarRowRuleField : int { kBarRowRuleHeight, kBarRowRuleStart };

/// A layout row of bars (`what`: "Girder bar row 2") within its part of the girder: its height
/// (in) 0 to `topIn` above the bottom of its part, the girder's height for a girder row, the
/// deck's thickness for a deck row (`deck`; no limit where `topIn` is negative, a deck that does
/// not act with the girder), and its start (ft) on the girder, before its end at `girderLengthFt`
/// (a row may run on beyond it, into a diaphragm or over a pier).
std::optional<RuleFault> BarRowPlaceFault(const std::string& what, bool deck, double heightIn,
                                          double topIn, double startFt, double girderLengthFt,
                                          bool metric);

/// A bar's start before its end along the girder; `what` names the bar ("Girder bar row 2").
/// Any unit.
std::optional<RuleFault> BarLengthFault(const std::string& what, double start, double end,
                                        const char* unit);

/// The fields of the stirrup-zone rule.
enum StirrupRuleField : int { kStirrupRuleBeyond, kStirrupRuleBackwards };

/// The stirrup zones lie on the girder, from its left end in order. A symmetric pattern of
/// `count` zones stored (its left half and the right half mirrored from it) is judged by its left
/// half, the first count / 2 zones, which end at or before mid-length; any other pattern by all
/// of its zones, which end at or before the girder's right end. No zone of those ends before the
/// one ahead of it. Rows [zone][StirrupZoneValue] with their ends in `unit` (ft or m); the field
/// says which of the two the zones break, and the reason names the zone (from 1) and its end.
std::optional<RuleFault> StirrupZonesFault(const double (*zones)[kStirrupZoneValueCount], int count,
                                           bool symmetric, double girderLength, const char* unit);

// ---- Loads and vehicles (agreement_rules_loads.cpp) ---------------------------------------------

/// The smallest product of the three load modifiers.
// AASHTO LRFD 6th ed. Art. 1.3.2.1, Eq. 1.3.2.1-2 (eta_i = eta_D eta_R eta_I >= 0.95)
inline constexpr double kMinLoadModifierProduct = 0.95;
/// The load modifiers for ductility, redundancy and importance multiply to at least
/// kMinLoadModifierProduct.
std::optional<RuleFault> LoadModifierFault(double ductility, double redundancy, double importance);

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

// ---- The whole design (agreement_rules.cpp) -----------------------------------------------------

/// The refusal of the design the program's constructor makes, with nothing entered.
inline constexpr const char* kNothingEntered =
    "The design holds nothing entered: no units, no design code and no girder.";

/// A design shows its numbers in US (1) or metric (2) units. The constructor's design, with
/// neither units nor a specification chosen, holds nothing entered: no girder to analyse, save
/// or open (kNothingEntered).
std::optional<RuleFault> UnitsFault(int units, int specification);

/// The design code as Project Settings keeps it: the edition a position of the edition list
/// (0 to kEditionCount - 1), the code family the one that edition takes ("Standard Specs" the
/// Standard Specifications, every other edition AASHTO LRFD) and the code text that of the
/// family ("LRFD", "STND"). A design not built yet, with no family and no code text, passes.
std::optional<RuleFault> DesignCodeFault(int codeFamily, const std::string& code, int edition);

/// The first rule the design's values break, weighed in the units the design shows (a metric
/// design's lengths in m, as its dialogs weigh them), with the reason as the design file reader
/// gives it: the units and the design code, then each part in turn: the section with its strand
/// template (SectionFault) and its volume-to-surface ratio; the design and release spans, the
/// spans of a continuous layout, the segments, the cross-section and its deck, the girder ends and
/// bearings, the handling supports; the concrete strengths, the strands' areas, the ages and the
/// loss method; the strands' transfer, pulls, levels and template places (a force entry's force
/// that of the strands the places hold), the debonded lengths and the strands debonded, the tendons
/// and their ducts, the bars and the stirrup zones; the load modifiers and the vehicles.
std::optional<std::string> DesignAgreementFault(
    const ProjectModel& project, const SectionModel& section, const MaterialsModel& materials,
    const LoadsModel& loads, const PrestressModel& prestress, const OptionsModel& options);
/// DesignAgreementFault's reason with the dialog that mends it: the first of
/// DesignAgreementBreaks.
std::optional<RuleBreak> DesignAgreementBreak(
    const ProjectModel& project, const SectionModel& section, const MaterialsModel& materials,
    const LoadsModel& loads, const PrestressModel& prestress, const OptionsModel& options);
/// Every rule between fields the design breaks, in DesignAgreementFault's order, each with the
/// dialog that mends it; empty when the values agree. Units or a design code the program does
/// not know are the one break listed.
/// `before`: the breaks listed ahead of the rules (the numbers out of their ranges); a rule whose
/// limits are built on a field one of them, or a rule before it, refuses is not weighed: its
/// break says which field it waits on (WaitOn), and is listed after what it waits on.
std::vector<RuleBreak> DesignAgreementBreaks(
    const ProjectModel& project, const SectionModel& section, const MaterialsModel& materials,
    const LoadsModel& loads, const PrestressModel& prestress, const OptionsModel& options,
    const std::vector<RuleBreak>& before = {});

}  // namespace kordel
