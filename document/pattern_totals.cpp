#include "document/pattern_totals.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "document/model_prestress.h"
#include "document/model_section.h"
#include "document/quantity_bounds.h"
#include "document/strand_groups.h"

namespace kordel {
namespace design_file {

namespace {

/// Strands by elevation (in), elevations closer than the rows' tolerance taken as one.
class StrandLevels {
  public:
    void Add(double elevation, double strands) {
        if (strands == 0.0) return;
        for (Level& l : m_levels) {
            if (std::fabs(l.elevation - elevation) <= kRowElevationTolerance) {
                l.strands += strands;
                return;
            }
        }
        m_levels.push_back({elevation, strands});
    }

    double Total() const {
        double total = 0.0;
        for (const Level& l : m_levels) total += l.strands;
        return total;
    }

    /// The strands at `elevation`, 0 when none stand there.
    double At(double elevation) const {
        for (const Level& l : m_levels) {
            if (std::fabs(l.elevation - elevation) <= kRowElevationTolerance) return l.strands;
        }
        return 0.0;
    }

    /// The lowest elevation where `other` holds other strands than these; nullopt when none.
    std::optional<double> FirstDifference(const StrandLevels& other) const {
        std::optional<double> lowest;
        const auto check = [&](const StrandLevels& a, const StrandLevels& b) {
            for (const Level& l : a.m_levels) {
                if (l.strands == b.At(l.elevation)) continue;
                if (!lowest || l.elevation < *lowest) lowest = l.elevation;
            }
        };
        check(*this, other);
        check(other, *this);
        return lowest;
    }

  private:
    struct Level {
        double elevation;
        double strands;
    };
    std::vector<Level> m_levels;
};

/// Where strands stand at the girder end and at the drape point.
struct StrandPlaces {
    StrandLevels end;
    StrandLevels drape;

    bool operator==(const StrandPlaces& other) const {
        return !end.FirstDifference(other.end) && !drape.FirstDifference(other.drape);
    }
};

StrandPlaces PlacesOfGroups(const StrandGroup* groups, int count) {
    StrandPlaces places;
    for (int g = 0; g < count; ++g) {
        places.end.Add(groups[g][kGroupElevationEnd], groups[g][kGroupStrands]);
        places.drape.Add(groups[g][kGroupElevationDrape], groups[g][kGroupStrands]);
    }
    return places;
}

int TemplateRows(const SectionModel& section) {
    return std::clamp(section.m_nTemplateRowCount, 0, kMaxPatternRows);
}

/// Every strand of the pattern rows where the rows put it: the straight strands of a row at its
/// straight elevations, and with a draped pattern the draped strands at their own.
StrandPlaces PlacesOfRows(const SectionModel& section, const PrestressModel& p) {
    StrandPlaces places;
    const bool draped = p.m_nPatternType == kPatternDraped;
    for (int r = 0; r < TemplateRows(section); ++r) {
        const StrandPatternRow& end = p.m_aEndRows[r];
        const StrandPatternRow& drape = p.m_aDrapeRows[r];
        const double straight = WholeCount(end[kRowStraightCount]);
        places.end.Add(end[kRowStraightElevation], straight);
        places.drape.Add(drape[kRowStraightElevation], straight);
        if (draped) {
            places.end.Add(end[kRowDrapedElevation], WholeCount(end[kRowDrapedCount]));
            places.drape.Add(drape[kRowDrapedElevation], WholeCount(drape[kRowDrapedCount]));
        }
    }
    return places;
}

int GroupsUsed(const PrestressModel& p) {
    return std::clamp(p.m_nStrandGroupCount, 0, kMaxStrandGroups);
}

std::string Strands(double n) {
    return n == 1.0 ? std::string("1 strand") : FormatNumber(n) + " strands";
}

/// The strands at one place, "none" for none.
std::string StrandsThere(double n) {
    return n == 0.0 ? std::string("none") : Strands(n);
}

}  // namespace

std::optional<std::string> GroupsContradictPattern(const SectionModel& section,
                                                   const PrestressModel& p) {
    if (p.m_nPretensionEntryMode != kEntryStrandPattern) return std::nullopt;
    const int used = GroupsUsed(p);
    for (int g = 0; g < used; ++g) {
        const double n = p.m_aStrandGroup[g][kGroupStrands];
        if (n != 0.0 && n != 1.0 && n != 2.0) {
            return "Strand group " + std::to_string(g + 1) + " holds " + FormatNumber(n) +
                   " strands; a group is one strand or a pair.";
        }
    }
    const StrandPlaces groups = PlacesOfGroups(p.m_aStrandGroup, used);
    const StrandPlaces rows = PlacesOfRows(section, p);
    if (groups == rows) return std::nullopt;
    // Strands the template has no place for, or beyond the group table, are left out of the
    // groups the builder makes.
    const std::unique_ptr<StrandGroups> built = BuildStrandGroups(section, p);
    if (groups == PlacesOfGroups(built->m_aGroups, built->m_nGroupCount)) return std::nullopt;

    const bool atEnd = groups.end.FirstDifference(rows.end).has_value();
    const StrandLevels& g = atEnd ? groups.end : groups.drape;
    const StrandLevels& r = atEnd ? rows.end : rows.drape;
    const double y = *g.FirstDifference(r);
    return "The strand groups (" + Strands(groups.end.Total()) +
           ") do not match the strand pattern (" + Strands(rows.end.Total()) + "): at " +
           FormatNumber(y) + " in above the girder bottom " +
           (atEnd ? "at the girder end" : "at the drape point") + " the groups hold " +
           StrandsThere(g.At(y)) + ", the pattern " + StrandsThere(r.At(y)) + ".";
}

void DerivePatternTotals(const SectionModel& section, PrestressModel& p) {
    // As the strand summary of the analysis counts them.
    p.m_nStrandCount = StrandsInGroups(p.m_aStrandGroup, p.m_nStrandGroupCount);
    if (p.m_nPretensionEntryMode != kEntryStrandPattern) return;

    // The centroids of the rows, as the analysis takes them.
    int rowStrands = 0;
    CountPatternStrands(p.m_aEndRows, section.m_nTemplateRowCount, rowStrands, p.m_dStrandCgEnd);
    CountPatternStrands(p.m_aDrapeRows, section.m_nTemplateRowCount, rowStrands, p.m_dStrandCgMid);

    const std::unique_ptr<StrandGroups> built = BuildStrandGroups(section, p);
    p.m_nTopPullStrandCount = built->m_nTopPullStrandCount;
    p.m_nDrapedStrandRows = built->m_bHasDraped;
}

}  // namespace design_file
}  // namespace kordel
