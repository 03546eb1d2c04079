// The rules of the girder's geometry: the design and release spans within the girder, the spans
// and segments of the layout, the cross-section with its lanes, girders and deck, the girder ends
// with their end blocks and bearings, and the supports the girder is lifted and shipped on.
// Declared in agreement_rules.h; walked over a design for DesignAgreementFault.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "document/agreement_rules.h"
#include "document/agreement_rules_parts.h"
#include "document/code_edition.h"
#include "document/field_declarations.h"
#include "document/field_ranges.h"
#include "document/fields_in_use.h"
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

/// The cross-section makes the bridge width within this length, ft (0.3 mm): one length
/// whatever the units shown, so that a design that agrees in one unit system agrees in the
/// other (a thousandth of a metre is more than three thousandths of a foot).
constexpr double kCrossSectionToleranceFt = 0.001;

/// A girder's bearing stands at its support, within this share of the span from the support
/// line: the span's end twentieth, ahead of the stations the span is checked at.
constexpr double kBearingReachOfSpan = 0.05;

}  // namespace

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
    // Each bearing at its support, within the span's end twentieth of the support line. The
    // field to mend is a pad offset that reaches beyond it alone, else the girder's offset or
    // length.
    const double reach = kBearingReachOfSpan * spanLength + tolerance;
    const bool leftAway = leftBearing > reach;
    const int field = leftAway ? (padLeft > reach ? kSpanRulePadLeft : kSpanRuleGirderOffset)
                               : (padRight > reach ? kSpanRulePadRight : kSpanRuleGirderLength);
    if (leftAway || rightBearing < spanLength - reach)
        return Fault(head + "of " + Length(girderLength, unit) + " bears " +
                         Length(leftAway ? leftBearing : spanLength - rightBearing, unit) +
                         (leftAway ? " inside the span from its left support line"
                                   : " short of the span's right support line") +
                         ", more than " + Length(kBearingReachOfSpan * spanLength, unit) +
                         " (the span's end twentieth): it bears at its support.",
                     field);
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
    return Fault("Girder length " + ft(decl::kGirderLength, G) + " and design span " +
                     ft(decl::kDesignSpan, L) + " are not those of span " + std::to_string(s) +
                     "'s girder in the span layout: " + ft(decl::kSpanGirderLength, row) +
                     ", on bearings " + ft(decl::kPadOffsetLeft, left) + " and " +
                     ft(decl::kPadOffsetRight, right) + " from its ends.",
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

std::optional<RuleFault> ReleaseSpanFault(double girderLength, double releaseSpan,
                                          const char* unit) {
    // The empty design not built yet.
    if (girderLength == 0 && releaseSpan == 0) return std::nullopt;
    // At release the girder lifts off its bed onto supports near its ends: supports closer
    // together than half its length would hang a quarter of it out at each end, which no casting
    // bed does, and a span of nearly nothing gives no deflection at all.
    const double tolerance = LengthTolerance(unit);
    if (releaseSpan > 0 && releaseSpan >= 0.5 * girderLength - tolerance &&
        releaseSpan <= girderLength + tolerance)
        return std::nullopt;
    return Fault("Release span of " + Length(releaseSpan, unit) + " is outside " +
                     Length(0.5 * girderLength, unit) + " to " + Length(girderLength, unit) +
                     ": at release the girder rests on supports near its ends, at least half its "
                     "length apart.",
                 0);
}

std::optional<RuleFault> HandlingSupportsFault(const char* what, double left, double right,
                                               double girderLength, const char* unit) {
    if (!(girderLength > 0)) return std::nullopt;
    const auto len = [unit](double v) { return Length(v, unit); };
    if (!(left + right < girderLength))
        return Fault(std::string(what) + ": Left " + len(left) + " + Right " + len(right) +
                         " must be less than the girder length of " + len(girderLength) +
                         ": the girder hangs between its supports, each measured from its own "
                         "end, and they do not meet or cross.",
                     kSupportRuleBetween);
    // Each support on its own half: one past the middle would stand beyond the other end's
    // bearing, where the analysis takes it at that bearing, out of order with its partner.
    const double half = WithRoundOff(girderLength / 2.0);
    if (left > half || right > half) {
        const bool isLeft = left > half;
        return Fault(std::string(what) + ": " + (isLeft ? "Left " : "Right ") +
                         len(isLeft ? left : right) + " is outside 0 to " +
                         len(girderLength / 2.0) +
                         ": each support lies on its own end's half of "
                         "the " +
                         len(girderLength) + " girder.",
                     isLeft ? kSupportRuleLeft : kSupportRuleRight);
    }
    return std::nullopt;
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
        return Fault("Haunch thickness of " + held(decl::kHaunchThickness, d.haunchThickness) +
                         " is below " + held(decl::kHaunchThickness, -deepest) +
                         ": a negative haunch sets the girder into the deck no deeper than " +
                         (byFlange ? "its top flange" : "the deck less its wearing surface") + ".",
                     kDeckRuleHaunch);
    }
    // The deck covers the girder's top: its top flange, or its webs where they are the wider
    // (a U-beam's two narrow flanges) or the section gives no flange.
    const bool byFlange = d.topFlangeWidth > d.webWidth;
    const double covered = byFlange ? d.topFlangeWidth : d.webWidth;  // in
    if (!(d.deckWidth > 0 && d.deckWidth >= covered - kWidthRoundingIn &&
          d.deckWidth <= WithRoundOff(d.widthHeld) + kWidthRoundingIn))
        return Fault("Deck width of " + held(decl::kDeckWidth, d.deckWidth) + " is outside " +
                         held(decl::kDeckWidth, covered) + " to " +
                         held(decl::kDeckWidth, d.widthHeld) + ": a composite deck covers the " +
                         (byFlange ? "girder's top flange" : "webs") +
                         " and reaches no further than the beam spacing gives the girder.",
                     kDeckRuleDeckWidth);
    // The haunch, where it has a thickness, stands on the webs under the deck it carries.
    if (d.haunchThickness != 0 && !(d.haunchWidth > 0 && d.haunchWidth >= d.webWidth - kRoundOff &&
                                    d.haunchWidth <= WithRoundOff(d.deckWidth)))
        return Fault("Haunch width of " + held(decl::kHaunchWidth, d.haunchWidth) + " is outside " +
                         held(decl::kHaunchWidth, d.webWidth) + " to " +
                         held(decl::kHaunchWidth, d.deckWidth) +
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

double CurbDistanceOf(double overhangFt, double bridgeWidthFt, double curbToCurbFt,
                      double webLocationIn) {
    return overhangFt - (bridgeWidthFt - curbToCurbFt) / 2.0 - webLocationIn / 12.0;
}

platform::NumberRange CurbDistanceRange(double overhangFt, double bridgeWidthFt,
                                        double curbToCurbFt, double webLocationIn) {
    // de = overhang - web location - (the curb from the deck's edge), the curb from the edge
    // between 0 and the room the two curbs share.
    const double curbAtEdge = overhangFt - webLocationIn / 12.0;
    return platform::Between(curbAtEdge - (bridgeWidthFt - curbToCurbFt), curbAtEdge);
}

std::optional<RuleFault> CurbDistanceFault(double deFt, double overhangFt, double bridgeWidthFt,
                                           double curbToCurbFt, double webLocationIn, bool metric) {
    const platform::NumberRange range =
        CurbDistanceRange(overhangFt, bridgeWidthFt, curbToCurbFt, webLocationIn);
    const double slack = WithRoundOff(kCurbDistanceRoundingFt);
    if (deFt <= range.max + slack && deFt >= range.min - slack) return std::nullopt;
    // The ends at the field's places: within the rounding either end is met within.
    const platform::DeclaredField& f = decl::kDe;
    return Fault(std::string(f.name) + " is " + Held(f, deFt, metric) +
                     ": enter a number between " + f.unit.Printed(range.min, metric) + " and " +
                     Held(f, range.max, metric) +
                     ", which puts the curb on the girder's side between the deck's edge and " +
                     Held(f, bridgeWidthFt - curbToCurbFt, metric) +
                     " (bridge width less curb to curb) in from it.",
                 0);
}

double LeverRuleCurbFt(double deFt, double overhangFt, double bridgeWidthFt, double curbToCurbFt,
                       double webLocationIn) {
    const double symmetric = overhangFt - (bridgeWidthFt - curbToCurbFt) / 2.0;  // ft
    const double held = CurbDistanceOf(overhangFt, bridgeWidthFt, curbToCurbFt, webLocationIn);
    if (std::fabs(deFt - held) <= WithRoundOff(kCurbDistanceRoundingFt)) return symmetric;
    return deFt + webLocationIn / 12.0;
}

std::optional<RuleFault> EndBlockFault(int sectionType, bool hasOutline, double width,
                                       double length, double transition, double webWidthIn,
                                       double sectionWidthIn, double girderLengthFt, bool metric) {
    const bool iGirder = sectionType == kSectionIGirder;
    const bool solidEnds = sectionType == kSectionUBeam || sectionType == kSectionBoxBeam ||
                           sectionType == kSectionSlab;
    if (!iGirder && !solidEnds) return std::nullopt;
    if (!hasOutline) {
        // The end's section is worked out from the outline alone: published properties tell
        // neither the web's height nor the voids a solid end fills.
        const char* built = iGirder ? "an end block widens the web of the section's outline"
                            : sectionType == kSectionUBeam
                                ? "an end block closes the top of the section's outline"
                                : "a solid end fills the voids of the section's outline";
        return Fault(std::string("End blocks on a section given by its properties alone: ") +
                         built + ", and this section has none.",
                     kEndBlockRuleOutline);
    }
    if (iGirder) {
        // The block widens the web: from the web's own width out to the section's.
        const double widest =
            sectionWidthIn > 0 ? sectionWidthIn * (1 + kRoundingAllowance) : kLargestDimensionIn;
        if (width < webWidthIn - kRoundOff || width > widest)
            return Fault("End block width of " + Held(decl::kEndBlockWidth, width, metric) +
                             " is outside " + Held(decl::kEndBlockWidth, webWidthIn, metric) +
                             " to " + Held(decl::kEndBlockWidth, sectionWidthIn, metric) +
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
    const std::string side = left < right ? "left" : "right";
    return Fault("Bearing pad length of " + in(padIn) + " is more than " + in(2.0 * nearest) +
                     ": a pad centred on its bearing lies under the girder, which reaches " +
                     in(nearest) + " past its " + side + " bearing.",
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
    return Fault("Bearing pad length of " + Held(decl::kBearingPadLength, padIn, metric) +
                     " is more than " + Held(decl::kBearingPadLength, most, metric) +
                     ", a tenth of the design span: a bearing's face lies within the span's end "
                     "twentieth, ahead of the stations the span is checked at.",
                 0);
}

std::optional<RuleFault> GirderDepthFault(double heightIn, double padIn, double designSpanFt,
                                          bool metric) {
    const double reach = heightIn + padIn / 2.0;  // in from each bearing
    const double halfSpan = 6.0 * designSpanFt;   // in
    if (!(designSpanFt > 0) || reach <= WithRoundOff(halfSpan)) return std::nullopt;
    return Fault("Design span of " + Held(decl::kDesignSpan, designSpanFt, metric) +
                     " is less than " + Held(decl::kDesignSpan, 2.0 * reach / 12.0, metric) +
                     ": the shear near each bearing is checked the girder's depth with its deck (" +
                     Held(decl::kBearingPadLength, heightIn, metric) +
                     ") past the pad's face, before mid-span.",
                 0);
}

int LanesFromCurbToCurb(double w, bool metric) {
    // 12 ft lanes above 24 ft, two lanes from 20 ft; in metres the same lengths times 0.3048.
    const double lane = metric ? 3.6576 : 12.0;
    const double twoLanes = metric ? 7.3152 : 24.0;
    const double oneLane = metric ? 6.096 : 20.0;
    if (w > twoLanes) return static_cast<int>(std::min(w / lane, 1e9));
    if (w >= oneLane) return 2;
    return 1;
}

int LanesHeld(double curbToCurb, bool metric) {
    return LanesFromCurbToCurb(WithRoundOff(curbToCurb), metric);
}

std::optional<RuleFault> LaneCountFault(int lanes, double curbToCurb, bool metric) {
    const int held = LanesHeld(curbToCurb, metric);
    if (lanes <= held) return std::nullopt;
    return Fault(std::to_string(lanes) + " design lanes do not fit the curb-to-curb width of " +
                     Length(curbToCurb, metric ? "m" : "ft") + ", which holds " +
                     std::to_string(held) + (held == 1 ? " lane." : " lanes."),
                 0);
}

double DesignLaneWidthFt(double curbToCurbFt) {
    // AASHTO LRFD 6th ed. Art. 3.6.1.1.1: 12 ft lanes; roadways from 20 to 24 ft two lanes, each
    // half the width.
    constexpr double kLaneFt = 12.0;
    return std::min(kLaneFt, curbToCurbFt / LanesHeld(curbToCurbFt, false));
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

namespace agreement {

/// The deck rule's break (DeckFault), of the field it refuses: each of the deck's widths and
/// thicknesses is held to limits built on others, and waits on one of them that is broken.
void DeckBreak(const DesignParts& d, const RuleFault& f) {
    const ProjectModel& p = d.project;
    const SectionModel& s = d.section;
    switch (f.field) {
        case kDeckRuleWearingSurface:
            d.BreakAfter(f.reason, {&p.m_dWearingSurfaceThickness, decl::kWearingSurfaceThickness},
                         p.m_dWearingSurfaceThickness, {&p.m_dDeckThickness});
            break;
        case kDeckRuleHaunch:
            d.BreakAfter(
                f.reason, {&p.m_dHaunchThickness, decl::kHaunchThickness}, p.m_dHaunchThickness,
                {&p.m_dDeckThickness, &p.m_dWearingSurfaceThickness, &s.m_dTopFlangeThickness});
            break;
        case kDeckRuleDeckWidth:
            d.BreakAfter(f.reason, {&p.m_dDeckWidth, decl::kDeckWidth}, p.m_dDeckWidth,
                         {&p.m_dBeamSpacing, &p.m_dOverhang, &p.m_dBridgeWidth,
                          &s.m_dTopFlangeWidth, &s.m_dWebWidth});
            break;
        default:
            d.BreakAfter(f.reason, {&p.m_dHaunchWidth, decl::kHaunchWidth}, p.m_dHaunchWidth,
                         {&p.m_dDeckWidth, &s.m_dWebWidth});
            break;
    }
}

void GeometryPartBreaks(const DesignParts& d) {
    const ProjectModel& project = d.project;
    const SectionModel& section = d.section;
    const bool metric = d.metric;
    const char* ft = d.ft();
    const double girder = d.Ft(project.m_dGirderLength);
    if (auto f =
            DesignSpanFault(girder, d.Ft(project.m_dDesignSpan), d.Ft(project.m_dReleaseSpan), ft))
        d.Break(f->reason, {{&project.m_dDesignSpan, decl::kDesignSpan}});
    if (auto f = ReleaseSpanFault(girder, d.Ft(project.m_dReleaseSpan), ft)) d.Break(f->reason);
    // The span layout of a continuous chain (a simple span's the analysis sets from the girder
    // length and the design span).
    d.Mend(&ways::kSpanLayout);
    const int spans =
        project.m_bContinuous ? std::clamp(project.m_nSpans, 0, kMaxSpanSlots - 1) : 0;
    for (int s = 1; s <= spans; ++s) {
        if (auto f = GirderInSpanFault(
                s, d.Ft(project.m_adSpanLength[s]), d.Ft(project.m_adSpanGirderLength[s]),
                d.Ft(project.m_adGirderOffsetLeft[s]), d.Ft(project.m_adPadOffsetLeft[s]),
                d.Ft(project.m_adPadOffsetRight[s]), ft)) {
            // The girder is placed within its span: its limits are built on the span's length.
            const std::pair<const double*, const platform::DeclaredField*> fields[] = {
                {&project.m_adSpanGirderLength[s], &decl::kSpanGirderLength},
                {&project.m_adGirderOffsetLeft[s], &decl::kGirderOffsetLeft},
                {&project.m_adPadOffsetLeft[s], &decl::kPadOffsetLeft},
                {&project.m_adPadOffsetRight[s], &decl::kPadOffsetRight}};
            const auto [member, field] = fields[std::clamp(f->field, 0, 3)];
            d.BreakAfter(f->reason, {member, *field}, *member, {&project.m_adSpanLength[s]},
                         platform::NameAtPlace("Span " + std::to_string(s), field->name));
        }
    }
    if (auto f = CurrentSpanRowFault(project, metric)) d.Break(f->reason);
    d.Mend(&ways::kSegments);
    const int segments = std::clamp(project.m_nSegments, 0, kMaxSegmentSlots);
    double shownSegments[kMaxSegmentSlots][2] = {};
    for (int i = 0; i < segments; ++i) {
        for (int c = 0; c < 2; ++c) shownSegments[i][c] = d.Ft(project.m_adSegments[i][c]);
    }
    // A girder of one piece keeps a segment table only while the segment dialog edits it.
    if (project.m_nSegments > 1) {
        if (auto f = SegmentSumFault(project.m_nSegments, shownSegments, girder, ft))
            d.Break(f->reason);
    }

    // The cross-section and its deck (the deck thickness in the unit its dialog shows: mm).
    d.Mend(&ways::kGeometry);
    if (auto f = LaneCountFault(project.m_nLanes, d.Ft(project.m_dCurbToCurb), metric))
        d.Break(f->reason);
    if (auto f = CurrentGirderFault(project.m_nBeams, project.m_nCurrentGirder)) d.Break(f->reason);
    if (auto f =
            CurrentSpanFault(project.m_bContinuous != 0, project.m_nSpans, project.m_nCurrentSpan))
        d.Break(f->reason);
    // The overhang, the spacing and the bridge width make one another: any of them mends it.
    const RuleField overhang{&project.m_dOverhang, decl::kOverhang};
    const RuleField spacing{&project.m_dBeamSpacing, decl::kBeamSpacing};
    const RuleField bridgeWidth{&project.m_dBridgeWidth, decl::kBridgeWidth};
    if (auto f = CrossSectionFault(project.m_nBeams, d.Ft(project.m_dBridgeWidth),
                                   d.Ft(project.m_dOverhang), d.Ft(project.m_dBeamSpacing), metric))
        d.Break(f->reason, {overhang, spacing, bridgeWidth});
    if (auto f = CompositeDeckFault(project.m_bCompositeDeck != 0,
                                    metric ? ConvertInchesMillimeters(1, project.m_dDeckThickness)
                                           : project.m_dDeckThickness,
                                    metric ? "mm" : "in"))
        d.Break(f->reason);
    // The roadway within the bridge, the girders side by side, the deck on its girder.
    const SectionProperties shape = PropertiesOf(section);
    if (auto f = CurbToCurbFault(project.m_dCurbToCurb, project.m_dBridgeWidth, metric))
        d.Break(f->reason, {{&project.m_dCurbToCurb, decl::kCurbToCurb}, bridgeWidth});
    // The section's width is its outline's, else its wider flange's.
    if (auto f = GirderSpacingFault(project.m_nBeams, project.m_dBeamSpacing, SectionWidth(shape),
                                    metric))
        d.BreakAfter(f->reason, spacing, project.m_dBeamSpacing,
                     {&section.m_dTopFlangeWidth, &section.m_dBottomFlangeWidth});
    if (project.m_nBeams > 1 && IsExteriorGirder(project)) {
        if (auto f = CurbDistanceFault(project.m_dDe, project.m_dOverhang, project.m_dBridgeWidth,
                                       project.m_dCurbToCurb, section.m_dWebLocation, metric))
            d.BreakAfter(f->reason, {&project.m_dDe, decl::kDe}, project.m_dDe,
                         {overhang.member, bridgeWidth.member, &project.m_dCurbToCurb,
                          &section.m_dWebLocation});
    }
    if (project.m_bCompositeDeck != 0) {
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
        if (auto f = DeckFault(deck, metric)) DeckBreak(d, *f);
        if (d.options.m_nEffWidthMethod == kEffWidthUser) {
            d.Mend(&ways::kAnalysisOptions);
            if (auto f = UserEffectiveWidthFault(d.options.m_dUserEffWidth, project.m_dDeckWidth,
                                                 metric))
                d.BreakAfter(f->reason, {&d.options.m_dUserEffWidth, decl::kUserEffWidth},
                             d.options.m_dUserEffWidth, {&project.m_dDeckWidth});
            d.Mend(&ways::kGeometry);
        }
        if (auto f = CompositeSectionFault(project, section, d.materials, d.options, metric))
            d.Break(f->reason);
    }

    // The girder ends: the end blocks and the bearings.
    if (section.m_bIncludeEndBlocks != 0) {
        if (auto f = EndBlockFault(section.m_nSectionType, shape.outlineWidth > 0,
                                   section.m_dEndBlockWidth, section.m_dEndBlockLength,
                                   section.m_dEndBlockTransition, section.m_dWebWidth,
                                   SectionWidth(shape), project.m_dGirderLength, metric))
            d.Break(f->reason);
    }
    if (auto f = BearingPadFault(project.m_dBearingPadLength, project.m_dDesignSpan, metric))
        d.BreakAfter(f->reason, {&project.m_dBearingPadLength, decl::kBearingPadLength},
                     project.m_dBearingPadLength, {&project.m_dDesignSpan});
    if (auto f =
            BearingPadEndFault(project.m_dBearingPadLength, GirderEndDistances(project), metric))
        d.Break(f->reason);
    if (auto f = GirderDepthFault(CompositeHeight(project, section), project.m_dBearingPadLength,
                                  project.m_dDesignSpan, metric))
        d.Break(f->reason);

    // The supports the girder is lifted and shipped on.
    d.Mend(&ways::kStrippingHandling);
    const struct {
        const char* name;
        double left, right;
    } supports[] = {
        {"Lifting/Handling supports", d.options.m_dLiftSupportLeft, d.options.m_dLiftSupportRight},
        {"Shipping supports", d.options.m_dShipSupportLeft, d.options.m_dShipSupportRight},
    };
    for (const auto& s : supports) {
        if (auto f = HandlingSupportsFault(s.name, d.Ft(s.left), d.Ft(s.right), girder, ft))
            d.Break(f->reason);
    }
}

}  // namespace agreement
}  // namespace kordel
