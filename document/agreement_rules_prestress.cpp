// The rules of the prestressing and the reinforcement: the strands' transfer, pulls, levels and
// places in the template, their debonding, the tendons' profiles and centroids, the bars and the
// stirrup zones. Declared in agreement_rules.h; walked over a design for DesignAgreementFault.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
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
    std::string where = "along row " + std::to_string(pitch.level);
    if (pitch.level != pitch.otherLevel)
        where = "rows " + std::to_string(pitch.level) + " and " + std::to_string(pitch.otherLevel);
    std::string text = d.name;
    text += " of " + Held(d, diameterIn, metric) + " is more than the " +
            Held(d, pitch.distance, metric) +
            " between neighbouring places of the strand template (";
    text += where;
    text += "): strands at neighbouring places would overlap.";
    return Fault(text, kStrandRuleDiameter);
}

platform::NumberRange DrapeDistanceRange(double designSpanFt) {
    const platform::NumberRange& declared = decl::kDrapeDistance.range;
    if (!(designSpanFt > 0) || designSpanFt / 2.0 > declared.max) return declared;
    return platform::Above(0, designSpanFt / 2.0);
}

platform::NumberRange StrandCentroidRange(double heightIn) {
    return heightIn > 0 ? platform::Between(0, heightIn) : decl::kForceCgEnd.range;
}

platform::NumberRange ForceCentroidRange(double heightIn) {
    return heightIn > 0 ? platform::NumberRange{0, heightIn, true, true} : decl::kForceCgEnd.range;
}

namespace {

/// The refusal of `field`'s value `us` outside `range`, named `name`, in one line: the field,
/// the value held and its range as the dialog words them (HeldValueRefusal), then `why`.
std::string RangeFault(const platform::DeclaredField& field, const platform::NumberRange& range,
                       const std::string& name, double us, bool metric, const std::string& why) {
    std::string text = platform::HeldValueRefusal(field, range, name, us, metric);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + ": " + why + ".";
}

}  // namespace

std::optional<RuleFault> StrandLevelsFault(const SectionModel& section,
                                           const PrestressModel& prestress, bool metric) {
    // A force entry's pattern takes no part: its centroids are ranged as its dialog ranges
    // them (ForceCentroidRange, input_ranges.cpp).
    if (prestress.m_nPretensionEntryMode != kEntryStrandPattern) return std::nullopt;
    const double h = section.m_dSectionHeight;  // in
    if (!(h > 0)) return std::nullopt;
    const platform::NumberRange within = StrandCentroidRange(h);
    const std::string height = Held(decl::kForceCgEnd, h, metric) +
                               ": the strands lie within the girder, 0 to " +
                               Held(decl::kForceCgEnd, h, metric) + " up.";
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

namespace {

/// One strand of a group, where it stands in the section at the girder end or the drape point.
struct PlacedStrand {
    PlanePoint at;  ///< in
    int group;
    bool across;  ///< its place across the girder is given
};

/// The strands of `groups` at the girder end (`drape` false) or at the drape point: a pair at
/// plus and minus its location, a single strand at its location. A pair at location 0 has no
/// place across the girder given (the layouts before the template had locations kept none): its
/// strands are `across` false.
std::vector<PlacedStrand> StrandsOf(const StrandGroup* groups, int count, bool drape) {
    std::vector<PlacedStrand> strands;
    for (int g = 0; g < count; ++g) {
        const StrandGroup& G = groups[g];
        const int n = WholeCount(G[kGroupStrands]);
        if (n <= 0) continue;
        const double y = G[drape ? kGroupElevationDrape : kGroupElevationEnd];  // in
        const double x = G[kGroupLocation];                                     // in
        const bool across = n == 1 || x != 0;
        strands.push_back({{x, y}, g, across});
        if (n >= 2) strands.push_back({{-x, y}, g, across});
    }
    return strands;
}

/// The levels of the pattern that hold strands at the elevations `ys` at the girder end (`drape`
/// false) or at the drape point, as Strand Pattern Layout and Pull Fraction shows them: their
/// numbers (LevelsText), the place's group box and the group's grid, each label quoted: "level 1
/// of \"Pattern at Drape Point\", \"Draped Group\"". The straight strands stand in the girder
/// end's grid alone (they run straight to the drape point). Empty where no level holds strands
/// there.
std::string LevelsAt(const StrandPlacesOf& pattern, bool drape, std::initializer_list<double> ys) {
    const StrandPatternRow* rows = drape ? pattern.drapeRows : pattern.endRows;
    std::vector<int> straight, draped;
    for (int r = 0; r < std::clamp(pattern.rows, 0, kMaxPatternRows); ++r) {
        const StrandPatternRow& row = rows[r];
        const auto at = [&](int count, int elevation) {
            return row[count] > 0 && std::any_of(ys.begin(), ys.end(), [&](double y) {
                       return std::fabs(row[elevation] - y) <= kRowElevationTolerance;
                   });
        };
        if (at(kRowStraightCount, kRowStraightElevation)) straight.push_back(r + 1);
        if (pattern.patternType == kPatternDraped && at(kRowDrapedCount, kRowDrapedElevation))
            draped.push_back(r + 1);
    }
    constexpr const char* kEnd = "\"Pattern at Beam End\", ";
    if (straight == draped && !straight.empty() && !drape)
        return LevelsText(straight) + " of " + kEnd + "\"Straight Group\" and \"Draped Group\"";
    std::string text;
    if (!straight.empty()) text = LevelsText(straight) + " of " + kEnd + "\"Straight Group\"";
    if (!draped.empty())
        text += (text.empty() ? "" : " and ") + LevelsText(draped) + " of " +
                (drape ? "\"Pattern at Drape Point\", " : kEnd) + "\"Draped Group\"";
    return text;
}

}  // namespace

std::string LevelsText(const std::vector<int>& levels) {
    if (levels.empty()) return {};
    // Runs of consecutive levels as "a to b".
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < levels.size();) {
        std::size_t j = i;
        while (j + 1 < levels.size() && levels[j + 1] == levels[j] + 1) ++j;
        runs.push_back(j > i + 1 ? std::to_string(levels[i]) + " to " + std::to_string(levels[j])
                                 : std::to_string(levels[i]));
        if (j == i + 1) runs.push_back(std::to_string(levels[j]));
        i = j + 1;
    }
    std::string text = levels.size() == 1 ? "level " : "levels ";
    for (std::size_t k = 0; k < runs.size(); ++k)
        text += (k == 0 ? "" : k + 1 == runs.size() ? " and " : ", ") + runs[k];
    return text;
}

std::optional<RuleFault> StrandPlacesFault(const StrandPlacesOf& pattern, bool metric) {
    const double diameterIn = pattern.diameterIn;  // in
    if (!(diameterIn > 0) || !std::isfinite(diameterIn)) return std::nullopt;
    const int count = std::clamp(pattern.groupCount, 0, kMaxStrandGroups);
    const double radius = diameterIn / 2.0;  // in
    // A height as the level's "Elev" column shows it, a place across as the template's.
    const platform::DeclaredField& elevation = decl::kDrapePointElevation;
    const platform::DeclaredField& diameter = decl::kStrandDiameter;
    const auto place = [&](PlanePoint q) {
        return Held(elevation, q.y, metric) + " up and " +
               Held(decl::kTemplateLocation, std::fabs(q.x), metric) + " from the centreline";
    };
    const double h = pattern.heightIn;  // in
    for (const bool drape : {false, true}) {
        const char* where = drape ? "at the drape point" : "at the girder end";
        // The levels' elevations at the girder end are the strand template's rows', which Layout
        // and Pull shows and its Edit Template... sets; those at the drape point it sets itself.
        const char* mend = drape ? "Set the level's elevation at the drape point"
                                 : "Set the elevation of the level's row in the strand template "
                                   "(Edit Template...)";
        const char* mendBoth = drape ? "Set the levels' elevations at the drape point"
                                     : "Set the elevations of the levels' rows in the strand "
                                       "template (Edit Template...)";
        // The strands at `q` as Layout and Pull shows their levels, and where they stand.
        const auto strandsAt = [&](PlanePoint q) {
            const std::string levels = LevelsAt(pattern, drape, {q.y});
            return (levels.empty() ? "a strand group " + std::string(where) : levels) + ", " +
                   place(q);
        };
        std::vector<PlacedStrand> strands = StrandsOf(pattern.groups, count, drape);
        // Each strand whole within the girder's height: its centre a radius from the bottom and
        // the top.
        if (h > 0) {
            for (const PlacedStrand& s : strands) {
                if (s.at.y >= radius - kRowElevationTolerance &&
                    s.at.y <= h - radius + kRowElevationTolerance)
                    continue;
                return Fault("The strands of " + strandsAt(s.at) +
                                 ", stand partly outside the girder: a strand of " +
                                 Held(diameter, diameterIn, metric) +
                                 " needs its centre at least its radius from the bottom and the "
                                 "top of the girder, " +
                                 platform::EndShown(elevation, radius, true, metric) + " up to " +
                                 platform::EndShown(elevation, h - radius, false, metric) + ". " +
                                 mend + " where its strands lie in the concrete.",
                             kStrandRuleDiameter);
            }
        }
        // No two strands closer than their diameter: by height, each strand against those
        // above it within a diameter. Strands with no place across the girder given are not
        // weighed against the others.
        std::erase_if(strands, [](const PlacedStrand& s) { return !s.across; });
        std::sort(strands.begin(), strands.end(), [](const PlacedStrand& a, const PlacedStrand& b) {
            return a.at.y < b.at.y || (a.at.y == b.at.y && a.at.x < b.at.x);
        });
        const double apart = diameterIn - kRowElevationTolerance;  // in
        for (std::size_t i = 0; i < strands.size(); ++i) {
            for (std::size_t j = i + 1; j < strands.size(); ++j) {
                const PlanePoint a = strands[i].at, b = strands[j].at;
                if (!(b.y - a.y < apart)) break;
                const double gap = std::hypot(b.x - a.x, b.y - a.y);  // in
                if (!(gap < apart)) continue;
                const std::string levels = LevelsAt(pattern, drape, {a.y, b.y});
                return Fault(
                    std::string("Two strands ") + where + " stand " + Held(diameter, gap, metric) +
                        " apart, centre to centre, at " + place(a) +
                        (gap > 0 ? " and at " + place(b) : std::string()) + " (" +
                        (levels.empty() ? "strand groups" : levels) + "): strands of " +
                        Held(diameter, diameterIn, metric) +
                        " need their diameter between centres, or they would share concrete. " +
                        mendBoth + " a strand's diameter apart.",
                    kStrandRuleDiameter);
            }
        }
    }
    return std::nullopt;
}

double TemplatePlaces(const double (*strandTemplate)[kMaxPatternColumns], int rows) {
    double places = 0.0;
    for (int r = 0; r < std::clamp(rows, 0, kMaxPatternRows); ++r)
        places += strandTemplate[r][kTemplatePositions];
    return places;
}

TemplateStrands TemplateStrandsOf(const SectionModel& section, const MaterialsModel& materials,
                                  const PrestressModel& prestress) {
    return {section.m_dSectionHeight,
            TemplatePlaces(section.m_adStrandTemplate, section.m_nTemplateRowCount),
            prestress.m_dPullFraction, materials.m_dStrandFpu, materials.m_dStrandUnitArea};
}

const char* NoPlacesForTheForce() {
    // Layout and Pull opens where the prestress is entered as a strand pattern.
    return platform::KeptText(
        "the strand template has no places for the strands the force stands for: add them in "
        "Strand Template (" +
        WayText(ways::kStrandTemplate) + ", with Strand Pattern chosen).");
}

platform::NumberRange JackingForceRange(const TemplateStrands& strands, bool metric) {
    const double strand = strands.StrandForce();  // kip, one strand at jacking stress
    if (!(strands.heightIn > 0) || !(strand > 0)) return decl::kJackingForce.range;
    if (!(strands.places > 0)) {
        platform::NumberRange none = platform::Above(0, 0);
        none.none = NoPlacesForTheForce();
        return none;
    }
    // A force typed in kN and held in kip differs from the bound in its last bits.
    platform::NumberRange carried = platform::Above(0, WithRoundOff(strands.places * strand));
    // Half the last place the report prints the force at, in the units shown.
    const double printRounding = 0.5 * std::pow(10.0, -kJackingForceReportPlaces);
    carried.maxSlack = decl::kJackingForce.unit.Stored(printRounding, metric);
    const std::string places = FormatNumber(strands.places);
    carried.maxBy = platform::KeptText("the force the template's " + places +
                                       (strands.places == 1 ? " place carries" : " places carry"));
    return carried;
}

std::optional<RuleFault> JackingForceFault(double PjKip, const TemplateStrands& strands,
                                           bool metric) {
    const double strand = strands.StrandForce();  // kip
    const platform::NumberRange carried = JackingForceRange(strands, metric);
    // Of no strand or section yet, the force is held to its declared range alone; of a template
    // of no places, whose range says so, to none that a strand could mend.
    if (!(strand > 0) || !(strands.heightIn > 0) || carried.none ||
        !(PjKip > carried.max + carried.maxSlack))
        return std::nullopt;
    const double pull = strands.pull;
    const double strandsOf = PjKip / strand;
    const platform::DeclaredField& Pj = decl::kJackingForce;
    return Fault("The force entry's " + std::string(Pj.name) + " of " + Held(Pj, PjKip, metric) +
                     " is the force of " + FormatNumber(strandsOf) + " strands of " +
                     Held(decl::kStrandArea, strands.areaIn2, metric) + " pulled to " +
                     FormatNumber(pull) + " fpu (" +
                     Held(decl::kStrandFpu, pull * strands.fpuKsi, metric) + "), more than the " +
                     FormatNumber(strands.places) +
                     " places of the strand template: the girder carries at most the force of "
                     "the strands it holds, " +
                     platform::UpperEndShown(Pj, carried, metric) + ".",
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

std::optional<RuleFault> EveryStrandDebondedFault(double strands, double debonded) {
    if (!(strands > 0) || strands > debonded) return std::nullopt;
    return Fault("Every one of the " + FormatNumber(strands) +
                     " strands is debonded at the girder ends (a debonded length at the end in "
                     "every strand group): cannot debond 100% of strands.",
                 0);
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

platform::NumberRange TendonCentroidRange(double heightIn, double ductIn) {
    if (!(heightIn > 0)) return decl::kTendonCgEnd.range;
    const double half = ductIn > 0 ? ductIn / 2 : 0.0;  // in
    // A duct typed 3.15 in is held in single precision, 3.1500001 in, and half of it is
    // 1.57500005 in: an end that only that round-off separates from a number at the field's
    // places is that number, the one its refusal prints and a centroid is typed at.
    const double roundOff =
        half * static_cast<double>(std::numeric_limits<float>::epsilon());  // in
    const double scale = std::pow(10.0, decl::kTendonCgEnd.unit.usDecimals);
    const auto atPlaces = [&](double end) {
        const double nearest = std::round(end * scale) / scale;
        return std::fabs(end - nearest) <= roundOff ? nearest : end;
    };
    const platform::NumberRange within =
        platform::Between(atPlaces(half), atPlaces(heightIn - half));
    // (A duct of nearly the section's height keeps the ends it has.)
    return within.min <= within.max ? within : platform::Between(half, heightIn - half);
}

std::optional<RuleFault> TendonCentroidFault(int tendon, double cgEnd, double cgMid, double z,
                                             double ductIn, double sectionHeightIn) {
    const platform::NumberRange within = TendonCentroidRange(sectionHeightIn, ductIn);
    const std::string name = "Tendon " + std::to_string(tendon);
    const bool duct = ductIn > 0 && sectionHeightIn > 0;
    const std::string height = FormatNumber(sectionHeightIn) + " in";
    // Why, after the range: the duct within the concrete, or (of no duct) the tendon.
    const std::string reach = "half the " + FormatNumber(ductIn) +
                              " in duct or more from the bottom and the top of the " + height +
                              " section, so that the duct lies within the concrete";
    const std::string why =
        duct ? "the centroid " + reach : "a tendon runs within the " + height + " section";
    const std::string laid =
        "the tendon laid, its centroids raised by Z, " +
        (duct ? "keeps its centroid " + reach : "runs within the " + height + " section");
    if (duct && !(within.min <= within.max)) {
        return Fault(name + "'s " + decl::kDuctDiameter.name + " of " + FormatNumber(ductIn) +
                         " in is not less than the section height of " + height +
                         ": a duct lies within the concrete.",
                     kTendonRuleCgEnd);
    }
    const struct {
        const platform::DeclaredField& field;
        double cg;
        TendonRuleField rule;
    } points[] = {{decl::kTendonCgEnd, cgEnd, kTendonRuleCgEnd},
                  {decl::kTendonCgMid, cgMid, kTendonRuleCgMid}};
    // The centroids are held as typed, within the range their refusal prints; Z is held in a
    // float's digits, and a Z typed at a limit passes: its limits take a hundred-thousandth of
    // an inch to spare.
    constexpr double kSpare = 1e-5;  // in
    const auto holds = [&](const platform::NumberRange& r, double v) {
        return platform::Between(r.min - kSpare, r.max + kSpare).Holds(v);
    };
    for (const auto& p : points) {
        if (within.Holds(p.cg)) continue;
        return Fault(RangeFault(p.field, within, platform::NameAtPlace(name, p.field.name), p.cg,
                                false, why),
                     p.rule);
    }
    // Where the analysis lays it: the parabola through both, raised by Z; the offsets that keep
    // both centroids within the range.
    const platform::NumberRange offsets =
        platform::Between(within.min - std::min(cgEnd, cgMid), within.max - std::max(cgEnd, cgMid));
    if (holds(offsets, z)) return std::nullopt;
    return Fault(RangeFault(decl::kTendonZ, offsets,
                            platform::NameAtPlace(name, decl::kTendonZ.name), z, false, laid),
                 kTendonRuleZ);
}

platform::NumberRange DuctDiameterRange(double webWidthIn) {
    if (!(webWidthIn > 0)) return decl::kDuctDiameter.range;
    return platform::NumberRange{0, webWidthIn, false, true};
}

std::optional<RuleFault> DuctWidthFault(int tendon, double ductIn, double webWidthIn) {
    if (DuctDiameterRange(webWidthIn).Holds(ductIn)) return std::nullopt;
    return Fault("Tendon " + std::to_string(tendon) + "'s " + decl::kDuctDiameter.name + " of " +
                     FormatNumber(ductIn) + " in is not narrower than the " +
                     FormatNumber(webWidthIn) +
                     " in web it runs in: a duct lies inside the web, with concrete either side "
                     "of it.",
                 0);
}

std::optional<RuleFault> BarLengthFault(const std::string& what, double start, double end,
                                        const char* unit) {
    if (start < end) return std::nullopt;
    return Fault(what + " starts at " + Length(start, unit) + " and ends at " + Length(end, unit) +
                     ": a bar's start lies before its end.",
                 0);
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

namespace agreement {

void PrestressPartBreaks(const DesignParts& d) {
    const ProjectModel& project = d.project;
    const SectionModel& section = d.section;
    const MaterialsModel& materials = d.materials;
    const PrestressModel& prestress = d.prestress;
    const bool metric = d.metric;
    const char* ft = d.ft();
    const double girder = d.Ft(project.m_dGirderLength);
    d.Mend(&ways::kMaterials);
    if (auto f = TransferLengthFault(materials.m_dTransferLengthFactor, materials.m_dStrandDiameter,
                                     project.m_dGirderLength, metric))
        d.Break(f->reason);
    // The pulls and the pattern's levels are laid out in Layout and Pull.
    d.Mend(&ways::kLayoutAndPull);
    if (auto f = StrandPullFault(prestress, materials.m_nStrandKind)) d.Break(f->reason);
    if (auto f = StrandPatternFault(section, prestress)) d.Break(*f);
    // The strands within the section, and strands of their diameter at the template's places.
    if (auto f = StrandLevelsFault(section, prestress, metric)) d.Break(f->reason);
    // A force entry's jacking force is ranged by the strands its template holds, as its field
    // (JackingForceRange, input_ranges.cpp); a pattern's strands fit the template's places.
    if (prestress.m_nPretensionEntryMode == kEntryStrandPattern) {
        // The strands' diameter (Materials) against the template's pitch (its dialog opens from
        // Prestressing (Pretensioning) and from the section's in Bridge Section Geometry).
        d.Mend({&ways::kStrandTemplate, &ways::kMaterials, &ways::kSectionProperties});
        if (auto f = StrandPitchFault(section.m_adStrandTemplate, section.m_nTemplateRowCount,
                                      section.m_nTemplateColumnCount, materials.m_dStrandDiameter,
                                      metric))
            d.Break(f->reason);
        // Each strand of the pattern's groups in a place of its own within the concrete.
        if (auto f = StrandPlacesFault(
                {section.m_dSectionHeight, section.m_nTemplateRowCount, prestress.m_nPatternType,
                 prestress.m_aEndRows, prestress.m_aDrapeRows, prestress.m_aStrandGroup,
                 prestress.m_nStrandGroupCount, materials.m_dStrandDiameter},
                metric))
            d.Break(f->reason, &ways::kLayoutAndPull);
    }

    d.Mend(&ways::kDebonding);
    const int groups = std::clamp(prestress.m_nStrandGroupCount, 0, kMaxStrandGroups);
    double strands = 0.0, debonded = 0.0;
    for (int g = 0; g < groups; ++g) {
        const StrandGroup& G = prestress.m_aStrandGroup[g];
        if (auto f =
                DebondedLengthFault("Strand group " + std::to_string(g + 1),
                                    d.Ft(G[kGroupDebondEnd]), d.Ft(G[kGroupDebondMid]), girder, ft))
            d.Break(f->reason);
        strands += G[kGroupStrands];
        if (G[kGroupDebondEnd] > 0) debonded += G[kGroupStrands];
    }
    if (auto f = EveryStrandDebondedFault(strands, debonded)) d.Break(f->reason);

    // The tendons of a post-tensioned girder, their positions as the design shows them.
    d.Mend(&ways::kTendons);
    if (prestress.m_nPrestressType == kPostTensioned) {
        for (int t = 0; t < std::clamp(prestress.m_nTendonCount, 0, kMaxTendons); ++t) {
            const PostTensioningTendon& tendon = prestress.m_aTendons[t];
            double profile[kTendonProfilePoints][kTendonProfileValueCount] = {};
            for (int p = 0; p < kTendonProfilePoints; ++p)
                profile[p][kProfileX] = d.Ft(tendon.m_adProfile[p][kProfileX]);
            if (auto f = TendonProfileFault(t + 1, profile, girder, ft)) d.Break(f->reason);
            const auto& cg = tendon.m_adProfile;
            // The duct within its web first: the centroids are ranged by the duct, and a duct
            // that breaks its web ranges nothing.
            if (auto f = DuctWidthFault(t + 1, static_cast<double>(tendon.m_fDuctDiameter),
                                        section.m_dWebWidth)) {
                d.Break(f->reason);
                continue;
            }
            if (auto f = TendonCentroidFault(
                    t + 1, cg[kProfileStart][kProfileCg], cg[kProfileVertex][kProfileCg],
                    static_cast<double>(tendon.m_fZ), static_cast<double>(tendon.m_fDuctDiameter),
                    section.m_dSectionHeight)) {
                const double* field = f->field == kTendonRuleCgEnd ? &cg[kProfileStart][kProfileCg]
                                      : f->field == kTendonRuleCgMid
                                          ? &cg[kProfileVertex][kProfileCg]
                                          : nullptr;
                const platform::DeclaredField& declared =
                    f->field == kTendonRuleCgEnd   ? decl::kTendonCgEnd
                    : f->field == kTendonRuleCgMid ? decl::kTendonCgMid
                                                   : decl::kTendonZ;
                const void* member = field ? static_cast<const void*>(field) : &tendon.m_fZ;
                const double held = field ? *field : static_cast<double>(tendon.m_fZ);
                d.BreakAfter(
                    f->reason, {member, declared}, held, {&section.m_dSectionHeight},
                    platform::NameAtPlace("Tendon " + std::to_string(t + 1), declared.name));
            }
        }
    }

    // The bar rows, each in its part of the girder: a deck row in a deck that acts with it (a
    // girder without one takes no deck rows and no deck bars).
    d.Mend(&ways::kRebarLongitudinal);
    const bool composite = project.m_bCompositeDeck != 0;
    const struct {
        const char* name;
        int count;
        const double (*rows)[kRebarRowValueCount];
        bool deck;
        double top;  // in
        const DialogWay* way;
    } layouts[] = {
        {"Girder bar row ", prestress.m_nGirderRebarRowCount, prestress.m_adGirderRebarRows, false,
         section.m_dSectionHeight, &ways::kGirderRebar},
        {"Deck bar row ", composite ? prestress.m_nDeckRebarRowCount : 0,
         prestress.m_adDeckRebarRows, true, project.m_dDeckThickness, &ways::kDeckRebar},
    };
    for (const auto& l : layouts) {
        const int rows = std::clamp(l.count, 0, kMaxLongitRebarRows);
        for (int r = 0; r < rows; ++r) {
            const double* row = l.rows[r];
            if (!(row[kRebarRowBars] >= 1)) continue;  // a row of no bars lays none
            const std::string name = l.name + std::to_string(r + 1);
            if (auto f =
                    BarLengthFault(name, d.Ft(row[kRebarRowStart]), d.Ft(row[kRebarRowEnd]), ft))
                d.Break(f->reason, l.way);
            if (auto f = BarRowPlaceFault(name, l.deck, row[kRebarRowElevation], l.top,
                                          row[kRebarRowStart], project.m_dGirderLength, metric)) {
                const bool height = f->field == kBarRowRuleHeight;
                const platform::DeclaredField& declared =
                    height ? decl::kBarRowHeight : decl::kBarRowStart;
                const double& value = row[height ? kRebarRowElevation : kRebarRowStart];
                const void* top = l.deck ? static_cast<const void*>(&project.m_dDeckThickness)
                                         : &section.m_dSectionHeight;
                d.BreakAfter(f->reason, {&value, declared}, value,
                             {height ? top : &project.m_dGirderLength},
                             platform::NameAtPlace(name, declared.name), l.way);
            }
        }
    }
    const struct {
        const char* name;
        int count;
        const RebarBar* bars;
        const DialogWay* way;
    } lists[] = {
        {"Girder bar ", prestress.m_nGirderBarCount, prestress.m_aGirderBars,
         &ways::kGirderBarList},
        {"Deck bar ", composite ? prestress.m_nDeckBarCount : 0, prestress.m_aDeckBars,
         &ways::kDeckBarList},
    };
    for (const auto& l : lists) {
        const int bars = std::clamp(l.count, 0, kMaxRebarBars);
        for (int b = 0; b < bars; ++b) {
            if (auto f =
                    BarLengthFault(l.name + std::to_string(b + 1), d.Ft(l.bars[b].m_adStart[kBarX]),
                                   d.Ft(l.bars[b].m_adEnd[kBarX]), ft))
                d.Break(f->reason, l.way);
        }
    }

    // The stirrup zones, their ends as the analysis works them out, in the units the design shows.
    d.Mend(&ways::kRebarTransverse);
    const StirrupZonesInUse taken = StirrupZonesOf(prestress, project.m_dGirderLength);
    double zones[kMaxStirrupZones][kStirrupZoneValueCount] = {};
    const int zoneCount = taken.count;
    for (int z = 0; z < zoneCount; ++z) zones[z][kZoneEnd] = d.Ft(taken.zones[z][kZoneEnd]);
    if (auto f =
            StirrupZonesFault(zones, zoneCount, prestress.m_bStirrupsSymmetric != 0, girder, ft))
        d.Break(f->reason);
}

}  // namespace agreement
}  // namespace kordel
