// A valid design with some of its numbers changed: an example design, the options that switch
// whole checks on, and a value for each of a few numeric inputs, each kept within what an
// engineer could type for it, and changed as the dialog that takes it changes it (the design
// code follows the edition, the layout along the girder follows its length, the overhang and the
// beam spacing make the bridge width) or refuses it (f'ci above f'c, more lanes than the width
// holds, handling supports with no girder between them: such a value is not taken). The fuzz target
// mutated_design_fuzz draws these from its bytes; the test tests/fuzz/mutated_design_test.cpp
// replays a table of them. Every line of every report of such a design must hold only finite
// numbers of a sensible size, none of them a signed zero: ReportNumberProblem says where one does
// not; and its strength only
// stress blocks and shear depths a section can have: StrengthProblem says where not.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "document/agreement_rules.h"
#include "document/design_file.h"
#include "document/girder_length_fit.h"
#include "document/input_ranges.h"
#include "document/kordel_doc.h"
#include "platform/archive.h"

namespace kordel::fuzz {

// ---- Options ---------------------------------------------------------------------------------

/// Options of a mutated design, as bits.
enum DesignOption : unsigned {
    kOptionRating = 1u << 0,     ///< load rating, inventory and operating
    kOptionHandling = 1u << 1,   ///< "Check Stripping" and "Check Handling/Stability"
    kOptionStrain = 1u << 2,     ///< strain-compatibility flexure
    kOptionDetension = 1u << 3,  ///< the detensioning check
    kOptionStandard = 1u << 4,   ///< the Standard Specifications in place of LRFD
    kOptionShipUseFc = 1u << 5,  ///< "Use f'c in Shipping Analysis"
    /// The pretensioning entered as its jacking force and centroids (EnterForce)
    kOptionForceEntry = 1u << 6,
};
inline constexpr unsigned kOptionBits = 7;

// ---- Numeric inputs ------------------------------------------------------------------------

/// One numeric input a mutation may change: its name, the range an engineer could enter
/// (stored US units), and how to read and write it. A few entries stand for a coordinated change
/// (the span with every length that follows it, a pair of supports) or for a pair of nearly
/// equal values (their value is the relative difference).
struct MutableInput {
    const char* name;
    double lo;
    double hi;
    double (*get)(const CKordelDoc&);
    void (*set)(CKordelDoc&, double);
};

namespace detail {

/// The code of `codes` nearest to `v`.
inline int NearestCode(const ChoiceCodes& codes, double v) {
    int nearest = codes.First();
    for (int i = 0; i < codes.count; ++i) {
        if (std::fabs(codes.codes[i] - v) < std::fabs(nearest - v)) nearest = codes.codes[i];
    }
    return nearest;
}

/// The design span `S` (ft) with every length that follows it: the girder and release lengths
/// keep their overhangs, the spans of a chain and the segments of a spliced girder scale alike,
/// and what lies along the girder follows the new length as every command that changes the
/// length has it follow (FollowGirderLength). A length the design cannot take (the girder too
/// short for the stirrup zones kept from its ends, debonding that would cover a strand, a
/// handling support beyond it) is refused as Geometry refuses it, and the design stays as it was.
inline void SetSpan(CKordelDoc& d, double S) {
    if (!(d.m_dDesignSpan > 0)) return;
    ProjectModel proposed = d;
    const double ratio = S / d.m_dDesignSpan;
    const double girderOverhang = d.m_dGirderLength - d.m_dDesignSpan;
    const double releaseOverhang = d.m_dReleaseSpan - d.m_dDesignSpan;
    for (int k = 1; k <= proposed.m_nSpans && k < kMaxSpanSlots; ++k) {
        const double overhang = proposed.m_adSpanGirderLength[k] - proposed.m_adSpanLength[k];
        proposed.m_adSpanLength[k] *= ratio;
        proposed.m_adSpanGirderLength[k] = proposed.m_adSpanLength[k] + overhang;
    }
    const double newGirder = S + girderOverhang;
    if (proposed.m_nSegments > 1 && proposed.m_nSegments <= kMaxSegmentSlots) {
        // Segment i in slot i from 0, a closure after every segment but the last.
        double closures = 0;
        double segments = 0;
        for (int i = 0; i < proposed.m_nSegments; ++i) {
            if (i + 1 < proposed.m_nSegments) closures += proposed.m_adSegments[i][kSegmentClosure];
            segments += proposed.m_adSegments[i][kSegmentLength];
        }
        if (segments > 0) {
            const double scale = (newGirder - closures) / segments;
            for (int i = 0; i < proposed.m_nSegments; ++i)
                proposed.m_adSegments[i][kSegmentLength] *= scale;
        }
    }
    proposed.m_dDesignSpan = S;
    proposed.m_dGirderLength = newGirder;
    proposed.m_dReleaseSpan = S + releaseOverhang;
    if (GirderLengthChangeFault(d, proposed)) return;
    const ProjectModel before = d;
    static_cast<ProjectModel&>(d) = proposed;
    FollowGirderLength(before, LengthDependents(d));
}

/// The strand size: 0.5, 0.6 or 0.7 in (by the nearest), with its area.
inline void SetStrand(CKordelDoc& d, double db) {
    static const double kSizes[][2] = {{0.5, 0.153}, {0.6, 0.217}, {0.7, 0.294}};  // in, in2
    const auto* best = &kSizes[0];
    for (const auto& s : kSizes) {
        if (std::fabs(s[0] - db) < std::fabs((*best)[0] - db)) best = &s;
    }
    d.m_dStrandDiameter = (*best)[0];
    d.m_dStrandUnitArea = (*best)[1];
}

/// The edition at position `e` of the list (rounded) with the design code Project Settings gives
/// it, and, for an edition other than the design's, that code's default factors.
inline void SetEdition(CKordelDoc& d, double e) {
    const int edition = NearestCode(kEditionCodes, e);
    if (edition == d.m_nSpecEdition) return;
    d.m_nSpecEdition = edition;
    d.m_nSpecification = CodeEdition::OfEdition(edition).Specification();
    d.m_strSpecCode = d.DesignCode().IsLrfd() ? "LRFD" : "STND";
    d.SetDefaultFactors();
}

/// The design lanes (rounded), at most those the curb-to-curb width holds.
inline void SetLanes(CKordelDoc& d, double n) {
    const int lanes = static_cast<int>(std::lround(n));
    if (!LaneCountFault(lanes, d.m_dCurbToCurb, false)) d.m_nLanes = lanes;
}

/// Whether `beams` girders at `spacing` (ft) stand side by side, as Geometry's OK has them.
inline bool GirdersApart(const CKordelDoc& d, int beams, double spacing) {
    return !GirderSpacingFault(beams, spacing, SectionWidth(PropertiesOf(d)), false);
}

/// The deck width of a composite deck as Geometry works it out from the spacing: an interior
/// girder's the spacing, an exterior one's half the spacing and the overhang (in).
inline void FollowDeckWidth(CKordelDoc& d) {
    if (d.m_bCompositeDeck == 0) return;
    const bool exterior = d.m_nGirderLocation == kGirderExterior;
    d.m_dDeckWidth = 12.0 * (exterior ? 0.5 * d.m_dBeamSpacing + d.m_dOverhang : d.m_dBeamSpacing);
}

/// de where the widths place the curb beside the girder's web (CurbDistanceOf), as Geometry keeps
/// it.
inline void FollowDe(CKordelDoc& d) {
    d.m_dDe = CurbDistanceOf(d.m_dOverhang, d.m_dBridgeWidth, d.m_dCurbToCurb, d.m_dWebLocation);
}

/// The de the widths give with the curbs equally far in (CurbDistanceOf), before a change.
inline double EqualCurbsDe(const CKordelDoc& d) {
    return CurbDistanceOf(d.m_dOverhang, d.m_dBridgeWidth, d.m_dCurbToCurb, d.m_dWebLocation);
}

/// de after the cross-section changed, as Geometry keeps it: it follows the widths (FollowDe)
/// where it stood at the curbs equally far in before the change (`before`, when given) or where
/// it no longer puts the curb within its room; else it stays, a curb standing unequally far in
/// keeping its place.
inline void KeepOrFollowDe(CKordelDoc& d, std::optional<double> before = std::nullopt) {
    const bool follows = before && std::fabs(d.m_dDe - *before) <= kCurbDistanceRoundingFt;
    if (follows || CurbDistanceFault(d.m_dDe, d.m_dOverhang, d.m_dBridgeWidth, d.m_dCurbToCurb,
                                     d.m_dWebLocation, false))
        FollowDe(d);
}

/// The narrowest roadway a curb on the girder's side leaves beside the other curb: one design
/// lane, ft.
inline constexpr double kOneLaneRoadwayFt = 12.0;

/// Where the curb on the girder's side may stand: its distance from the deck's edge now, and the
/// farthest in it may stand, the other curb staying where it stands (ft). The farthest is below
/// 0 where the bridge leaves no lane beside the other curb.
struct CurbPlaces {
    double now;
    double farthest;
    double other;  ///< the other curb from its deck's edge
};

inline CurbPlaces CurbPlacesOf(const CKordelDoc& d) {
    const double room = d.m_dBridgeWidth - d.m_dCurbToCurb;              // both curbs', ft
    const double now = d.m_dOverhang - d.m_dWebLocation / 12 - d.m_dDe;  // ft
    const double other = std::clamp(room - now, 0.0, std::max(room, 0.0));
    return {now, d.m_dBridgeWidth - other - kOneLaneRoadwayFt, other};
}

/// The curb on the girder's side at the fraction `u` of its places, as unequal curbs stand (a
/// barrier on one side, a sidewalk on the other): 0 at the deck's edge, 1 as far in as leaves one
/// lane's roadway beside the other curb, which stays where it stands. The curb-to-curb width
/// follows, the lanes follow it as Geometry sets them from that width, and de is the curb's:
/// overhang - web location - its distance from the edge. So the draws run over every de an
/// exterior girder may take, the girder under a wide sidewalk with its curb far inside it
/// included. A bridge with no lane's room beside the other curb takes none.
inline void SetCurb(CKordelDoc& d, double u) {
    const CurbPlaces places = CurbPlacesOf(d);
    if (!(places.farthest >= 0)) return;
    const double place = u * places.farthest;  // ft from the deck's edge
    d.m_dCurbToCurb = d.m_dBridgeWidth - places.other - place;
    d.m_nLanes = LanesFromCurbToCurb(d.m_dCurbToCurb, false);
    d.m_dDe = d.m_dOverhang - d.m_dWebLocation / 12 - place;
}

/// The fraction of its places at which the curb on the girder's side stands (SetCurb).
inline double CurbFraction(const CKordelDoc& d) {
    const CurbPlaces places = CurbPlacesOf(d);
    return places.farthest > 0 ? std::clamp(places.now / places.farthest, 0.0, 1.0) : 0.0;
}

/// The beam spacing `s` (ft), with the overhang that makes the bridge width with it, the deck
/// width and de, as Geometry works them out; a spacing the width cannot hold (an overhang below 0)
/// or that sets the girders into one another is not taken.
inline void SetSpacing(CKordelDoc& d, double s) {
    if (d.m_nBeams < 2 || !GirdersApart(d, d.m_nBeams, s)) return;
    const double overhang = (d.m_dBridgeWidth - (d.m_nBeams - 1) * s) / 2;
    if (overhang < 0) return;
    const double before = EqualCurbsDe(d);
    d.m_dBeamSpacing = s;
    d.m_dOverhang = overhang;
    FollowDeckWidth(d);
    KeepOrFollowDe(d, before);
}

/// The deck overhang `o` (ft), with the spacing that makes the bridge width with it, the deck
/// width and de, as Geometry works them out; an overhang that leaves a spacing below 0, or one that
/// sets the girders into one another, is not taken (nor any with one beam, whose overhang is
/// half the width).
inline void SetOverhang(CKordelDoc& d, double o) {
    if (d.m_nBeams < 2) return;
    const double spacing = (d.m_dBridgeWidth - 2 * o) / (d.m_nBeams - 1);
    if (spacing < 0 || !GirdersApart(d, d.m_nBeams, spacing)) return;
    const double before = EqualCurbsDe(d);
    d.m_dOverhang = o;
    d.m_dBeamSpacing = spacing;
    FollowDeckWidth(d);
    KeepOrFollowDe(d, before);
}

/// The beams (rounded), with the spacing the overhang leaves, the deck width and the girder
/// designed among them, as Geometry's spin sets them; a count that leaves a spacing below 0, or
/// one that sets the girders into one another, is not taken.
inline void SetBeams(CKordelDoc& d, double n) {
    const int beams = static_cast<int>(std::lround(n));
    if (beams < 2) return;
    const double spacing = (d.m_dBridgeWidth - 2 * d.m_dOverhang) / (beams - 1);
    if (spacing < 0 || !GirdersApart(d, beams, spacing)) return;
    d.m_nBeams = beams;
    d.m_dBeamSpacing = spacing;
    d.m_nCurrentGirder = std::clamp(d.m_nCurrentGirder, 1, beams);
    FollowDeckWidth(d);
}

/// The girder's location (rounded: 1 interior, 2 exterior), with the deck width and de Geometry
/// gives a girder there (a de that puts the curb within its room stays).
inline void SetLocation(CKordelDoc& d, double location) {
    d.m_nGirderLocation = NearestCode(kGirderLocationCodes, location);
    FollowDeckWidth(d);
    KeepOrFollowDe(d);
}

/// The loss method (rounded): a post-tensioned girder takes none of the LRFD 6th edition's,
/// which Materials greys out for it.
inline void SetLossMethod(CKordelDoc& d, double m) {
    const int method = NearestCode(kLossMethodCodes, m);
    if (LossMethodFault(d.m_nPrestressType, method)) return;
    d.m_nLossMethod = method;
}

/// f'c, with f'ci lowered to it where it was above (Materials refuses f'ci above f'c).
inline void SetFc(CKordelDoc& d, double fc) {
    d.m_dBeamFc = fc;
    d.m_dBeamFci = std::min(d.m_dBeamFci, fc);
}

/// f'ci, at most f'c.
inline void SetFci(CKordelDoc& d, double fci) {
    d.m_dBeamFci = std::min(fci, d.m_dBeamFc);
}

/// Whether handling supports at `left` and `right` ft from the ends are ones Stripping and
/// Handling takes: the girder hanging between them, each within half the girder from its end.
inline bool SupportsTaken(const CKordelDoc& d, double left, double right) {
    return !HandlingSupportsFault("Supports", left, right, d.m_dGirderLength, "ft");
}

/// A handling support (`member`) at the fraction `x` of the girder length from its end, taken
/// only where it and its partner (`other`) are supports Stripping and Handling takes
/// (SupportsTaken): the draws span every place the dialog takes, 0 to half the girder.
template <double OptionsModel::*member, double OptionsModel::*other>
void SetSupport(CKordelDoc& d, double x) {
    const double ft = x * d.m_dGirderLength;
    if (SupportsTaken(d, ft, d.*other)) d.*member = ft;
}

/// The support `member` as a fraction of the girder length (0 for a girder of no length).
template <double OptionsModel::*member>
double SupportFraction(const CKordelDoc& d) {
    return d.m_dGirderLength > 0 ? d.*member / d.m_dGirderLength : 0.0;
}

/// The girder released on supports `a` ft in from either end (a release span of the girder's
/// length less 2a), taken only where the span stays within the girder, as Geometry has it.
inline void SetReleaseSupports(CKordelDoc& d, double a) {
    const double span = d.m_dGirderLength - 2.0 * a;  // ft
    if (!ReleaseSpanFault(d.m_dGirderLength, span, "ft")) d.m_dReleaseSpan = span;
}

/// A plain member of the document as an input.
template <auto member>
constexpr MutableInput Member(const char* name, double lo, double hi) {
    return {name, lo, hi, [](const CKordelDoc& d) { return static_cast<double>(d.*member); },
            [](CKordelDoc& d, double v) { d.*member = v; }};
}

/// A coded choice of the document (`member`, one of `codes`) as an input: its first to its last
/// code, the value taken as the nearest code.
template <auto member, const ChoiceCodes& codes>
constexpr MutableInput Choice(const char* name) {
    return {name, static_cast<double>(codes.First()), static_cast<double>(codes.Last()),
            [](const CKordelDoc& d) { return static_cast<double>(d.*member); },
            [](CKordelDoc& d, double v) { d.*member = NearestCode(codes, v); }};
}

/// The pretensioning entered as one jacking force with its centroids, as "P-Force" of
/// Prestressing (Pretensioning) takes it: the force the pattern's strands are jacked to (each of
/// the strand's area at the pull fraction of fpu), at the pattern's centroids at the girder end
/// and at midspan. The pattern stays as it was, out of use.
inline void EnterForce(CKordelDoc& d) {
    d.m_nPretensionEntryMode = kEntryPrestressForce;
    d.m_dPForceJacking =
        d.m_nStrandCount * d.m_dStrandUnitArea * d.m_dPullFraction * d.m_dStrandFpu;  // kip
    d.m_dPForceCgEnd = d.m_dStrandCgEnd;
    d.m_dPForceCgMid = d.m_dStrandCgMid;
}

/// The section given by its properties alone, as a library of properties holds it, from a value
/// of 0.5 or more: no outline and no voids, its weak-axis centroid and Iyy not entered (0, which
/// the section stage works out from an outline, and which none gives here). A girder all the
/// same: its stability on its lifting devices and on the truck is what the report cannot tell.
inline void SetPropertiesAlone(CKordelDoc& d, double v) {
    if (v < 0.5) return;
    d.m_nOutlinePointCount = d.m_nVoidPointCount = d.m_nCircularVoidCount = 0;
    d.m_dSectionIyy = d.m_dSectionXbar = 0;
}

/// End blocks `length` ft long at each girder end (none below 0.05 ft), as Geometry takes them for
/// the section's shape: an I-girder's as wide as its bottom flange (at least its webs) with a
/// transition as long as the block, a box's, slab's or U-beam's solid end of that length; a
/// length whose end zones would meet past mid-length is not taken. Whether the section has the
/// outline the end is built from is the save's to judge: on a section given by its properties
/// alone the design is one the save refuses (EndBlockFault).
inline void SetEndBlocks(CKordelDoc& d, double length) {
    if (length < 0.05) {
        d.m_bIncludeEndBlocks = 0;
        return;
    }
    const SectionProperties shape = PropertiesOf(d);
    const double webs = shape.webCount * shape.webWidth;  // in
    const double width = std::min(std::max(d.m_dBottomFlangeWidth, webs), SectionWidth(shape));
    if (EndBlockFault(d.m_nSectionType, true, width, length, length, d.m_dWebWidth,
                      SectionWidth(shape), d.m_dGirderLength, false))
        return;
    d.m_bIncludeEndBlocks = 1;
    d.m_dEndBlockLength = length;
    d.m_dEndBlockWidth = width;
    d.m_dEndBlockTransition = d.m_nSectionType == kSectionIGirder ? length : 0.0;
}

/// A pair of nearly equal values set by `set` from their relative difference.
constexpr MutableInput NearlyEqual(const char* name, double lo, double hi,
                                   void (*set)(CKordelDoc&, double)) {
    return {name, lo, hi, [](const CKordelDoc&) { return 0.0; }, set};
}

}  // namespace detail

/// The inputs a mutation may change.
inline const MutableInput kMutableInputs[] = {
    {"design span, ft", 20, 250, [](const CKordelDoc& d) { return d.m_dDesignSpan; },
     detail::SetSpan},
    {"beam spacing, ft", 3, 16, [](const CKordelDoc& d) { return d.m_dBeamSpacing; },
     detail::SetSpacing},
    detail::Member<&CKordelDoc::m_dDeckThickness>("deck thickness, in", 4, 12),
    detail::Member<&CKordelDoc::m_dHaunchThickness>("haunch thickness, in", 0, 6),
    detail::Member<&CKordelDoc::m_dSkewAngle>("skew angle, deg", 0, 60),
    {"deck overhang, ft", 0, 6, [](const CKordelDoc& d) { return d.m_dOverhang; },
     detail::SetOverhang},
    {"curb on the girder's side, from the deck's edge (0) to one lane from the other curb (1)", 0,
     1, detail::CurbFraction, detail::SetCurb},
    {"beams", 3, 12, [](const CKordelDoc& d) { return double(d.m_nBeams); }, detail::SetBeams},
    {"design lanes", 1, 4, [](const CKordelDoc& d) { return double(d.m_nLanes); },
     detail::SetLanes},
    {"girder location (1 interior, 2 exterior)", kGirderLocationCodes.First(),
     kGirderLocationCodes.Last(), [](const CKordelDoc& d) { return double(d.m_nGirderLocation); },
     detail::SetLocation},
    {"girder f'c, ksi", 4, 15, [](const CKordelDoc& d) { return d.m_dBeamFc; }, detail::SetFc},
    {"girder f'ci, ksi", 3, 10, [](const CKordelDoc& d) { return d.m_dBeamFci; }, detail::SetFci},
    detail::Member<&CKordelDoc::m_dDeckFc>("deck f'c, ksi", 3, 8),
    detail::Member<&CKordelDoc::m_dBeamDensity>("girder density, kcf", 0.09, 0.16),
    detail::Member<&CKordelDoc::m_dDeckDensity>("deck density, kcf", 0.09, 0.16),
    detail::Choice<&CKordelDoc::m_nBeamConcreteType, kConcreteTypeCodes>("girder concrete class"),
    detail::Choice<&CKordelDoc::m_nDeckConcreteType, kConcreteTypeCodes>("deck concrete class"),
    detail::Member<&CKordelDoc::m_dRelativeHumidity>("relative humidity, %", 30, 100),
    detail::Member<&CKordelDoc::m_dTransferAge>("age at transfer, days", 0.5, 7),
    detail::Member<&CKordelDoc::m_dAgeAtDeckCasting>("age at deck casting, days", 20, 180),
    detail::Member<&CKordelDoc::m_dFinalAge>("final age, days", 1000, 30000),
    detail::Member<&CKordelDoc::m_dUltimateCreep>("ultimate creep coefficient", 1, 3),
    detail::Member<&CKordelDoc::m_dBeamUltimateShrinkage>("girder ultimate shrinkage, x 10^6", 200,
                                                          900),
    {"loss method", kLossMethodCodes.First(), kLossMethodCodes.Last(),
     [](const CKordelDoc& d) { return double(d.m_nLossMethod); }, detail::SetLossMethod},
    {"strand diameter, in", 0.5, 0.7, [](const CKordelDoc& d) { return d.m_dStrandDiameter; },
     detail::SetStrand},
    detail::Member<&CKordelDoc::m_dPullFraction>("pull fraction", 0.6, 0.75),
    detail::Member<&CKordelDoc::m_dDrapeFraction>("drape point, fraction of the span", 0.2, 0.5),
    detail::Member<&CKordelDoc::m_dPForceJacking>("force entry jacking force, kip", 200, 2500),
    detail::Member<&CKordelDoc::m_dPForceCgEnd>("force entry centroid at the end, in", 2, 30),
    detail::Member<&CKordelDoc::m_dPForceCgMid>("force entry centroid at midspan, in", 2, 30),
    detail::Choice<&CKordelDoc::m_nTransformStrandsMode, kTransformStrandsCodes>(
        "transform strands mode"),
    detail::Choice<&CKordelDoc::m_nShearMethod, kShearMethodCodes>("shear method"),
    {"specification edition index", kEditionCodes.First(), kEditionCodes.Last(),
     [](const CKordelDoc& d) { return double(d.m_nSpecEdition); }, detail::SetEdition},
    detail::Member<&CKordelDoc::m_dPedestrianLoad>("pedestrian load, klf", 0, 0.5),
    detail::Member<&CKordelDoc::m_dBarrierLoad>("barrier load, klf", 0, 1.0),
    detail::Member<&CKordelDoc::m_dWearingSurfaceLoad>("wearing surface load, klf", 0, 0.5),
    detail::Member<&CKordelDoc::m_dDiaphragmWeight>("diaphragm weight, kip", 0, 10),
    detail::Member<&CKordelDoc::m_dOtherNonCompositeLoad>("other non-composite load, klf", -0.05,
                                                          1.0),
    detail::Member<&CKordelDoc::m_dOtherCompositeLoad>("other composite load, klf", -0.05, 1.0),
    {"lifting device from the left end, fraction of the girder", 0, 0.5,
     detail::SupportFraction<&OptionsModel::m_dLiftSupportLeft>,
     detail::SetSupport<&OptionsModel::m_dLiftSupportLeft, &OptionsModel::m_dLiftSupportRight>},
    {"lifting device from the right end, fraction of the girder", 0, 0.5,
     detail::SupportFraction<&OptionsModel::m_dLiftSupportRight>,
     detail::SetSupport<&OptionsModel::m_dLiftSupportRight, &OptionsModel::m_dLiftSupportLeft>},
    {"truck support from the left end, fraction of the girder", 0, 0.5,
     detail::SupportFraction<&OptionsModel::m_dShipSupportLeft>,
     detail::SetSupport<&OptionsModel::m_dShipSupportLeft, &OptionsModel::m_dShipSupportRight>},
    {"truck support from the right end, fraction of the girder", 0, 0.5,
     detail::SupportFraction<&OptionsModel::m_dShipSupportRight>,
     detail::SetSupport<&OptionsModel::m_dShipSupportRight, &OptionsModel::m_dShipSupportLeft>},
    detail::Member<&CKordelDoc::m_dImpactFormSuction>("form suction, %", 0, 50),
    detail::Member<&CKordelDoc::m_dImpactHandling>("handling impact, %", 0, 100),
    detail::Member<&CKordelDoc::m_dImpactShipping>("shipping impact, %", 0, 100),
    detail::Member<&CKordelDoc::m_dTransportStiffness>("transport stiffness, in-k/rad", 10000,
                                                       100000),
    detail::Member<&CKordelDoc::m_dSuperElevation>("superelevation, rad", 0, 0.1),
    detail::Member<&CKordelDoc::m_dBeamCgAboveRoad>("centre of gravity above the road, in", 50,
                                                    150),
    detail::Member<&CKordelDoc::m_dRollCenterAboveRoad>("roll centre above the road, in", 10, 40),
    detail::Member<&CKordelDoc::m_dDualTireDistance>("dual tires from the centreline, in", 20, 50),
    detail::Member<&CKordelDoc::m_dDeflLimitRatio>("deflection limit, span /", 300, 2000),
    // (A quarter: no moment at mid-length, the lifting devices carry all of it.)
    detail::NearlyEqual("lifting devices a quarter of the girder from each end", -1e-6, 1e-6,
                        [](CKordelDoc& d, double e) {
                            d.m_dLiftSupportLeft = d.m_dLiftSupportRight =
                                d.m_dGirderLength / 4 * (1 + e);
                        }),
    detail::NearlyEqual("truck supports a quarter of the girder from each end", -1e-6, 1e-6,
                        [](CKordelDoc& d, double e) {
                            d.m_dShipSupportLeft = d.m_dShipSupportRight =
                                d.m_dGirderLength / 4 * (1 + e);
                        }),
    detail::NearlyEqual("f'ci equal to f'c", -1e-6, 0,
                        [](CKordelDoc& d, double e) { d.m_dBeamFci = d.m_dBeamFc * (1 + e); }),
    detail::NearlyEqual(
        "roll centre at the centre of gravity", -1e-6, 1e-6,
        [](CKordelDoc& d, double e) { d.m_dRollCenterAboveRoad = d.m_dBeamCgAboveRoad * (1 + e); }),
    {"release supports in from the girder ends, ft", 0, 20,
     [](const CKordelDoc& d) { return (d.m_dGirderLength - d.m_dReleaseSpan) / 2; },
     detail::SetReleaseSupports},
    {"section given by its properties alone (1), or with its outline (0)", 0, 1,
     [](const CKordelDoc& d) { return d.m_nOutlinePointCount == 0 ? 1.0 : 0.0; },
     detail::SetPropertiesAlone},
    {"end blocks at each girder end, ft (0: none)", 0, 6,
     [](const CKordelDoc& d) { return d.m_bIncludeEndBlocks != 0 ? d.m_dEndBlockLength : 0.0; },
     detail::SetEndBlocks},
};

inline constexpr std::size_t kMutableInputCount = std::size(kMutableInputs);

// ---- A mutated design ------------------------------------------------------------------------

/// One input, by its name in kMutableInputs, and the value it takes.
struct InputValue {
    const char* input;
    double value;  ///< clamped to the input's range when applied
};

/// A coded choice, by its name in CodedChoices, and the code it takes.
struct ChoiceValue {
    std::string choice;
    int code;
};

/// An example design, its options, the values of the inputs that change and the coded choices
/// made, in order.
struct MutatedDesign {
    int example = 1;  ///< 1 to 4
    unsigned options = 0;
    std::vector<InputValue> values;
    std::vector<ChoiceValue> choices = {};
};

/// The input named `name`, or nullptr.
inline const MutableInput* InputNamed(const char* name) {
    for (const MutableInput& in : kMutableInputs) {
        if (std::strcmp(in.name, name) == 0) return &in;
    }
    return nullptr;
}

/// `value` kept within the range of `in`.
inline double Clamped(const MutableInput& in, double value) {
    return std::clamp(value, in.lo, in.hi);
}

/// Sets `in` of `doc` to `value` clamped to its range (a value that is not a number is left
/// out).
inline void ApplyValue(CKordelDoc& doc, const MutableInput& in, double value) {
    if (std::isfinite(value)) in.set(doc, Clamped(in, value));
}

/// Builds example `example` into `doc` (a new document) with `options` switched on.
inline void BuildExample(CKordelDoc& doc, int example, unsigned options) {
    doc.BuildExampleDesign(std::clamp(example, 1, 4));
    if (options & kOptionRating) {
        doc.m_bIncludeLoadRating = 1;
        doc.m_bRatingInventory = doc.m_bRatingOperating = 1;
    }
    if (options & kOptionHandling) doc.m_bCheckStripping = doc.m_bCheckHandling = 1;
    if (options & kOptionStrain) doc.m_bStrainCompatibility = 1;
    if (options & kOptionDetension) doc.m_bDetensioningAnalysis = 1;
    if (options & kOptionStandard) detail::SetEdition(doc, kEditionStandardSpecs);
    if (options & kOptionShipUseFc) doc.m_bShipUseFc = 1;
    if (options & kOptionForceEntry) detail::EnterForce(doc);
}

/// Whether the design file takes `doc`: the save's checks, the reader's, pass.
inline bool Saves(const CKordelDoc& doc) {
    try {
        design_file::WriteDesign(doc, kDesignFileVersion);
    } catch (const platform::ArchiveError&) {
        return false;
    }
    return true;
}

/// A coded choice of the design file: its name (as its refusal gives it), its codes and where
/// its member lies in a document.
struct CodedChoice {
    std::string name;
    const ChoiceCodes* codes;
    std::ptrdiff_t offset;  ///< bytes from the start of the document

    int& In(CKordelDoc& doc) const {
        return *reinterpret_cast<int*>(reinterpret_cast<char*>(&doc) + offset);
    }
};

/// The coded choices the design file of every design holds (those of a counted record, the
/// rating vehicles' combinations, left out), in file order.
inline const std::vector<CodedChoice>& CodedChoices() {
    static const std::vector<CodedChoice> choices = [] {
        std::vector<CodedChoice> list;
        auto doc = CKordelDoc::CreateObject();
        doc->BuildExampleDesign(1);
        for (const design_file::LayoutField& f :
             design_file::DescribeLayout(*doc, kDesignFileVersion)) {
            if (f.codes == nullptr) continue;
            list.push_back(
                {f.choiceName, f.codes,
                 static_cast<const char*>(f.member) - reinterpret_cast<const char*>(doc.get())});
        }
        return list;
    }();
    return choices;
}

/// The coded choice named `name`, or nullptr.
inline const CodedChoice* ChoiceNamed(const std::string& name) {
    for (const CodedChoice& c : CodedChoices()) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

/// Builds `m` into `doc` (a new document): the example with its options, then each value in
/// order, then each coded choice; a code that makes a design the save refuses is not taken, as
/// the dialog's OK would not take it. False when a value names no input, or a choice none of
/// the file.
inline bool Build(CKordelDoc& doc, const MutatedDesign& m) {
    BuildExample(doc, m.example, m.options);
    for (const InputValue& v : m.values) {
        const MutableInput* in = InputNamed(v.input);
        if (!in) return false;
        ApplyValue(doc, *in, v.value);
    }
    for (const ChoiceValue& c : m.choices) {
        const CodedChoice* choice = ChoiceNamed(c.choice);
        if (choice == nullptr) return false;
        int& member = choice->In(doc);
        const int before = member;
        member = c.code;
        if (!Saves(doc)) member = before;
    }
    return true;
}

/// A mutated design drawn from `rng`: an example, options, one to four inputs, each at a value
/// anywhere in its range, and up to two coded choices, each at one of its codes.
inline MutatedDesign RandomDesign(std::mt19937& rng) {
    const auto pick = [&rng](std::size_t n) { return static_cast<int>(rng() % n); };
    MutatedDesign m;
    m.example = 1 + pick(4);
    m.options = static_cast<unsigned>(rng()) & ((1u << kOptionBits) - 1);
    const int changes = 1 + pick(4);
    for (int k = 0; k < changes; ++k) {
        const MutableInput& in = kMutableInputs[pick(kMutableInputCount)];
        const double u = static_cast<double>(rng()) / 4294967296.0;  // 0 to 1
        m.values.push_back({in.name, in.lo + (in.hi - in.lo) * u});
    }
    const int choices = pick(3);
    for (int k = 0; k < choices; ++k) {
        const CodedChoice& c = CodedChoices()[pick(CodedChoices().size())];
        m.choices.push_back({c.name, c.codes->codes[pick(c.codes->count)]});
    }
    return m;
}

/// `m` as C++ source for a table of mutated designs.
inline std::string Describe(const MutatedDesign& m) {
    std::string text = "{" + std::to_string(m.example) + ", " + std::to_string(m.options) + "u, {";
    for (std::size_t i = 0; i < m.values.size(); ++i) {
        char value[40];
        std::snprintf(value, sizeof value, "%.17g", m.values[i].value);
        text += (i ? ", {\"" : "{\"") + std::string(m.values[i].input) + "\", " + value + "}";
    }
    text += "}";
    if (!m.choices.empty()) {
        text += ", {";
        for (std::size_t i = 0; i < m.choices.size(); ++i) {
            text += (i ? ", {\"" : "{\"") + m.choices[i].choice + "\", " +
                    std::to_string(m.choices[i].code) + "}";
        }
        text += "}";
    }
    return text + "}";
}

// ---- The stored numbers of a design file, mutated -------------------------------------------
// A design as a file would bring it: an example (with its options, a variant and a few typed
// values as above) saved, then any of the numbers the file stores (every value the record walker
// passes but the texts) written over in the bytes, within or beyond the range of its field, at
// an extreme, or no number at all, and the file opened as the program opens one. What opens is
// held to the girder invariants (engine/checks/girder_invariants.h).

/// The designs an example stands for besides itself: under the Standard Specifications, under
/// the LRFD 7th edition, or shown in metric units.
enum DesignVariant : int { kVariantAsBuilt, kVariantStandard, kVariantSeventh, kVariantMetric };
inline constexpr int kVariantCount = 4;

inline void ApplyVariant(CKordelDoc& doc, int variant) {
    if (variant == kVariantStandard) detail::SetEdition(doc, kEditionStandardSpecs);
    if (variant == kVariantSeventh) detail::SetEdition(doc, kEditionLrfd7th);
    if (variant == kVariantMetric) doc.m_nUnits = kUnitsMetric;
}

/// A number of the design file: where its bytes start, how it is held, the member it is read
/// into and, for a coded choice, its codes and name.
struct StoredNumber {
    std::size_t offset;
    design_file::FieldType type;
    const void* member;
    const ChoiceCodes* codes = nullptr;
    std::string choiceName;
};

/// The numbers the file of `doc` stores, in file order.
inline std::vector<StoredNumber> StoredNumbers(const CKordelDoc& doc) {
    std::vector<StoredNumber> numbers;
    std::size_t offset = 0;
    for (const design_file::LayoutField& f : design_file::DescribeLayout(doc, kDesignFileVersion)) {
        if (f.type != design_file::FieldType::String && f.member != nullptr)
            numbers.push_back({offset, f.type, f.member, f.codes, f.choiceName});
        offset += design_file::FieldWidth(f);
    }
    return numbers;
}

/// The value `n` holds in `bytes`.
inline double StoredValue(const std::vector<std::uint8_t>& bytes, const StoredNumber& n) {
    const std::uint8_t* at = bytes.data() + n.offset;
    switch (n.type) {
        case design_file::FieldType::Int32: {
            std::int32_t v;
            std::memcpy(&v, at, sizeof v);
            return v;
        }
        case design_file::FieldType::Byte:
            return *at;
        case design_file::FieldType::Float32: {
            float v;
            std::memcpy(&v, at, sizeof v);
            return static_cast<double>(v);
        }
        case design_file::FieldType::Float64: {
            double v;
            std::memcpy(&v, at, sizeof v);
            return v;
        }
        case design_file::FieldType::String:
            break;
    }
    return 0;
}

/// Writes `value` over the bytes of `n` as the file holds it: an int32 rounded and held to its
/// range (no number as 0), a byte as its low eight bits (of the value held to an int64's range), a
/// float or a double as it is.
inline void WriteStored(std::vector<std::uint8_t>& bytes, const StoredNumber& n, double value) {
    std::uint8_t* at = bytes.data() + n.offset;
    switch (n.type) {
        case design_file::FieldType::Int32: {
            const double whole = std::isnan(value) ? 0.0 : std::round(value);
            const auto v =
                static_cast<std::int32_t>(std::clamp(whole, -2147483648.0, 2147483647.0));
            std::memcpy(at, &v, sizeof v);
            return;
        }
        case design_file::FieldType::Byte:
            // Held to what an int64 takes first: an infinite or huge value has no low bits.
            *at = static_cast<std::uint8_t>(
                static_cast<std::int64_t>(std::isnan(value) ? 0.0
                                                            : std::clamp(value, -9e18, 9e18)) &
                0xFF);
            return;
        case design_file::FieldType::Float32: {
            const auto v = static_cast<float>(value);
            std::memcpy(at, &v, sizeof v);
            return;
        }
        case design_file::FieldType::Float64:
            std::memcpy(at, &value, sizeof value);
            return;
        case design_file::FieldType::String:
            return;
    }
}

/// Writes `value` into the member of `n` as WriteStored writes it into the file: the member of
/// the document StoredNumbers was given, which must be one that may change.
inline void SetStored(const StoredNumber& n, double value) {
    std::vector<std::uint8_t> bytes(n.offset + 8);
    WriteStored(bytes, n, value);
    void* member = const_cast<void*>(n.member);
    switch (n.type) {
        case design_file::FieldType::Int32:
            std::memcpy(member, bytes.data() + n.offset, sizeof(std::int32_t));
            return;
        case design_file::FieldType::Byte:
            *static_cast<int*>(member) = bytes[n.offset];
            return;
        case design_file::FieldType::Float32:
            std::memcpy(member, bytes.data() + n.offset, sizeof(float));
            return;
        case design_file::FieldType::Float64:
            std::memcpy(member, bytes.data() + n.offset, sizeof(double));
            return;
        case design_file::FieldType::String:
            return;
    }
}

/// One stored number changed: its index among StoredNumbers and its new value.
struct StoredChange {
    std::size_t field;
    double value;
};

/// A design file mutated: the mutated design saved, in its variant, with stored numbers changed.
struct FileMutation {
    MutatedDesign design;
    int variant = kVariantAsBuilt;
    std::vector<StoredChange> changes;
};

/// The design `m` builds (its example, options and typed values) in its variant, into `doc`.
inline void BuildVariant(CKordelDoc& doc, const FileMutation& m) {
    Build(doc, m.design);
    ApplyVariant(doc, m.variant);
}

/// The file of the design `doc` with `changes` made (those naming no stored number left out);
/// empty when the design does not save.
inline std::vector<std::uint8_t> MutatedFile(const CKordelDoc& doc,
                                             const std::vector<StoredChange>& changes) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = design_file::WriteDesign(doc, kDesignFileVersion);
    } catch (const platform::ArchiveError&) {
        return {};
    }
    const std::vector<StoredNumber> numbers = StoredNumbers(doc);
    for (const StoredChange& c : changes) {
        if (c.field < numbers.size()) WriteStored(bytes, numbers[c.field], c.value);
    }
    return bytes;
}

/// Opens `bytes` into `doc` as the program opens a file: true when it opens, else false with the
/// reason in `why` (when given).
inline bool Open(CKordelDoc& doc, const std::vector<std::uint8_t>& bytes,
                 std::string* why = nullptr) {
    platform::Archive ar(bytes);
    try {
        doc.Serialize(ar);
    } catch (const platform::ArchiveError& e) {
        if (why != nullptr) *why = e.what();
        return false;
    }
    return true;
}

/// The name a refusal gives the member `member` of `doc` where a dialog takes it, else "".
inline std::string StoredName(const CKordelDoc& doc, const void* member) {
    for (const RangedValue& v : RangedValues(doc, RangeScope::Every)) {
        if (v.member == member) return v.Name();
    }
    return "";
}

/// `m` for a finding: the design as C++ source for a replay table, and each stored number
/// changed by its index, its name where a dialog takes it, its value and the value it replaced.
inline std::string Describe(const FileMutation& m) {
    std::string text = "design " + Describe(m.design) + ", variant " + std::to_string(m.variant);
    auto doc = CKordelDoc::CreateObject();
    BuildVariant(*doc, m);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = design_file::WriteDesign(*doc, kDesignFileVersion);
    } catch (const platform::ArchiveError&) {
    }
    const std::vector<StoredNumber> numbers = StoredNumbers(*doc);
    for (const StoredChange& c : m.changes) {
        char line[200];
        if (c.field >= numbers.size() || bytes.empty()) continue;
        const StoredNumber& n = numbers[c.field];
        const std::string name = n.codes != nullptr ? n.choiceName : StoredName(*doc, n.member);
        std::snprintf(line, sizeof line,
                      "\n  field %zu (byte %zu of the document%s%s) = %.17g, was %.17g", c.field,
                      static_cast<std::size_t>(static_cast<const char*>(n.member) -
                                               reinterpret_cast<const char*>(doc.get())),
                      name.empty() ? "" : ", ", name.c_str(), c.value, StoredValue(bytes, n));
        text += line;
    }
    return text;
}

// ---- The report check ----------------------------------------------------------------------

/// Most digits a printed number may have before its decimal point.
inline constexpr int kMaxIntegerDigits = 12;

/// The first line of `lines` that prints "nan" or "inf" as a word of its own, a number with
/// more than kMaxIntegerDigits digits before its decimal point, or a negative zero ("-0",
/// "-0.00": a sign that round-off left on a number that prints as zero); "" when every line is
/// sound. One pass over each line: the fuzz target checks some thousand lines per input.
inline std::string ReportNumberProblem(const std::vector<std::string>& lines) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // A minus before a number that prints as zero: only zeros and points up to the end of the
    // number, no exponent after it. A minus after a letter, a digit or a point is no sign.
    const auto negativeZero = [&](const char* text, std::size_t n, std::size_t i) {
        if (i > 0 && (letter(text[i - 1]) || digit(text[i - 1]) || text[i - 1] == '.'))
            return false;
        std::size_t j = i + 1;
        bool zeros = false;
        for (; j < n && (digit(text[j]) || text[j] == '.'); ++j) {
            if (text[j] == '.') continue;
            if (text[j] != '0') return false;
            zeros = true;
        }
        return zeros && !(j < n && (text[j] == 'e' || text[j] == 'E'));
    };
    const auto notANumber = [](const char* word) {
        for (const char* spelling : {"nan", "inf", "NAN", "INF", "NaN", "Inf"}) {
            if (std::memcmp(word, spelling, 3) == 0) return true;
        }
        return false;
    };
    for (const std::string& line : lines) {
        const char* text = line.data();
        const std::size_t n = line.size();
        int digits = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const char c = text[i];
            if (c >= '0' && c <= '9') {
                if (++digits > kMaxIntegerDigits) return line;
                continue;
            }
            digits = 0;
            if (c == '-' && negativeZero(text, n, i)) return line;
            const bool wordStart = c == 'n' || c == 'N' || c == 'i' || c == 'I';
            if (wordStart && i + 3 <= n && (i == 0 || !letter(text[i - 1])) &&
                (i + 3 == n || !letter(text[i + 3])) && notANumber(text + i)) {
                return line;
            }
        }
    }
    return "";
}

/// The first unsound line of every report of the analysed `doc`: the page header, the text
/// report and the girder summary, in the short and the long form, in US and metric units. The
/// document's own units and form are restored.
inline std::string ReportsProblem(CKordelDoc& doc) {
    const int units = doc.m_nUnits;
    const int form = doc.m_nReportForm;
    std::string problem;
    for (const int u : {kUnitsUS, kUnitsMetric}) {
        for (const int f : {kReportShortForm, kReportLongForm}) {
            doc.m_nUnits = u;
            doc.m_nReportForm = f;
            doc.BuildPageHeader();
            doc.BuildTextReport();
            doc.BuildGirderSummary();
            for (const auto* lines :
                 {&doc.m_saReportHeader, &doc.m_saReport, &doc.m_saGirderSummary}) {
                problem = ReportNumberProblem(*lines);
                if (!problem.empty()) break;
            }
            if (!problem.empty()) break;
        }
        if (!problem.empty()) break;
    }
    doc.m_nUnits = units;
    doc.m_nReportForm = form;
    return problem;
}

// ---- The strength check ----------------------------------------------------------------------

/// The first station of the analysed `doc` whose stress blocks or shear depth no section can
/// have, named with the values: a negative neutral-axis or stress-block depth in the flexure
/// tables (either sign of moment) or in the shear's dv calculation, or, under the LRFD shear
/// methods, a dv above the larger of de and 0.72 hc (the arm of the resultants never passes the
/// depth of the tension steel); "" when every station is sound.
inline std::string StrengthProblem(const CKordelDoc& doc) {
    char text[200];
    for (int i = 0; i < kStationCount; ++i) {
        for (int sign = 0; sign < kFlexureSignCount; ++sign) {
            const double c = doc.m_aFlexureC[i][sign];
            const double a = doc.m_aFlexureA[i][sign];
            if (c < 0 || a < 0) {
                std::snprintf(text, sizeof text, "station %d, %s moment: c = %g in, a = %g in", i,
                              sign == kFlexurePositive ? "positive" : "negative", c, a);
                return text;
            }
        }
        if (doc.m_nShearMethod != kShearLrfdSectional && doc.m_nShearMethod != kShearLrfdSimplified)
            continue;
        const double c = doc.m_adShearC[i];
        const double a = doc.m_adShearA[i];
        const double dv = doc.m_adShearDv[i];
        const double limit = std::max(doc.m_adShearDe[i], 0.72 * doc.m_dCompositeHeight);
        if (c < 0 || a < 0 || dv > limit + 1e-9) {
            std::snprintf(text, sizeof text,
                          "station %d, shear: c = %g in, a = %g in, dv = %g in above de = %g in "
                          "and 0.72 hc = %g in",
                          i, c, a, dv, doc.m_adShearDe[i], 0.72 * doc.m_dCompositeHeight);
            return text;
        }
    }
    return "";
}

}  // namespace kordel::fuzz
