#include "document/pattern_totals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

#include "document/agreement_rules_parts.h"
#include "document/field_declarations.h"
#include "document/model_prestress.h"
#include "document/model_section.h"
#include "document/quantity_bounds.h"
#include "document/strand_groups.h"
#include "platform/text_format.h"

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

/// A count of `noun` (in the singular) as a message gives it: "1 strand", "0 strands", "2.5
/// strands".
std::string CountOf(double n, const std::string& noun) {
    return n == 1.0 ? "1 " + noun : FormatNumber(n) + " " + noun + "s";
}

std::string Strands(double n) {
    return CountOf(n, "strand");
}

/// The strands at one place, "none" for none.
std::string StrandsThere(double n) {
    return n == 0.0 ? std::string("none") : Strands(n);
}

/// The refusal of a pattern with a strand the builder finds no place for, naming the lowest such
/// level and the most strands of that kind it takes; empty when every strand has its place.
std::string UnplacedFault(const GroupLayout& layout, const StrandPatternRow* endRows,
                          const StrandPatternRow* drapeRows, const StrandTemplate& strandTemplate) {
    const std::unique_ptr<StrandGroups> work =
        BuildStrandGroups(layout, endRows, drapeRows, strandTemplate);
    if (work->m_nStrandsUnplaced == 0) return {};

    // The lowest level with a strand out of place, and the most strands of that kind it takes
    // with the rest of the pattern as it is.
    int row = 0;
    UnplacedKind kind = kUnplacedStraight;
    while (row < kMaxPatternRows && work->m_anUnplaced[row][kUnplacedStraight] == 0 &&
           work->m_anUnplaced[row][kUnplacedDraped] == 0)
        ++row;
    if (row == kMaxPatternRows) return {};
    if (work->m_anUnplaced[row][kUnplacedStraight] == 0) kind = kUnplacedDraped;
    const int value = kind == kUnplacedStraight ? kRowStraightCount : kRowDrapedCount;
    const int entered = WholeCount(work->m_aEndRows[row][value]);
    int takes = 0;
    for (int n = entered - 1; n > 0; --n) {
        work->m_aEndRows[row][value] = n;
        work->Build();
        if (work->m_anUnplaced[row][kind] == 0) {
            takes = n;
            break;
        }
    }
    return "Level " + std::to_string(row + 1) + " takes at most " +
           Counted(takes, kind == kUnplacedStraight ? "straight strand" : "draped strand") +
           " at the girder end: with " + std::to_string(entered) +
           ", two strands would stand in one place of the strand template.";
}

}  // namespace
}  // namespace design_file

const char* PatternCountRefusal(double endCount, double drapeCount) {
    if (drapeCount != endCount) return kUnequalPatterns;
    if (!(endCount > 0.0)) return kEmptyPattern;
    return nullptr;
}

std::string PatternCapacityFault(int rows, const StrandPatternRow* endRows,
                                 const StrandPatternRow* drapeRows,
                                 const StrandTemplate& strandTemplate) {
    const int n = std::clamp(rows, 0, kMaxPatternRows);
    for (int r = 0; r < n; ++r) {
        const double positions = strandTemplate[r][kTemplatePositions];
        const double drapedPositions = strandTemplate[r][kTemplateDrapedPositions];
        const std::string level = "Level " + std::to_string(r + 1) + ": ";
        // "1 straight strand at the girder end is more than the 0 positions the level holds."
        const auto moreThanHeld = [&](double count, const std::string& strand, const char* place,
                                      double capacity) {
            return level + design_file::CountOf(count, strand) + " " + place +
                   (count == 1.0 ? " is" : " are") + " more than the " +
                   design_file::CountOf(std::max(0.0, capacity), "position") + " the level holds.";
        };
        struct Count {
            double value;
            double capacity;
            const char* kind;
            const char* place;
        };
        const Count counts[] = {
            {endRows[r][kRowStraightCount], positions, "straight", "at the girder end"},
            {endRows[r][kRowDrapedCount], drapedPositions, "draped", "at the girder end"},
            {drapeRows[r][kRowDrapedCount], drapedPositions, "draped", "at the drape point"},
        };
        for (const Count& c : counts) {
            if (!(c.value >= 0.0) || c.value != std::trunc(c.value))
                return level + "the number of " + c.kind + " strands " + c.place +
                       " must be a whole number of 0 or more.";
            if (c.value > c.capacity)
                return moreThanHeld(c.value, std::string(c.kind) + " strand", c.place, c.capacity);
        }
        const double atEnd = endRows[r][kRowStraightCount] + endRows[r][kRowDrapedCount];
        if (atEnd > positions) return moreThanHeld(atEnd, "strand", "at the girder end", positions);
    }
    return {};
}

std::string PatternCountsFault(const GroupLayout& layout, const StrandPatternRow* endRows,
                               const StrandPatternRow* drapeRows,
                               const StrandTemplate& strandTemplate) {
    std::string fault = PatternCapacityFault(layout.rowCount, endRows, drapeRows, strandTemplate);
    if (!fault.empty()) return fault;
    return design_file::UnplacedFault(layout, endRows, drapeRows, strandTemplate);
}

std::optional<std::string> StrandPatternFault(const SectionModel& section,
                                              const PrestressModel& p) {
    if (p.m_nPretensionEntryMode != kEntryStrandPattern) return std::nullopt;
    const int rows = design_file::TemplateRows(section);
    if (rows == 0) return std::nullopt;  // the constructor's design: no template yet
    for (int r = 0; r < rows; ++r) {
        const double end = p.m_aEndRows[r][kRowStraightCount];
        const double drape = p.m_aDrapeRows[r][kRowStraightCount];
        if (end != drape)
            return "Level " + std::to_string(r + 1) + " holds " +
                   design_file::CountOf(end, "straight strand") + " at the girder end and " +
                   FormatNumber(drape) +
                   " at the drape point: straight strands run the girder's length.";
    }
    if (std::string fault =
            PatternCapacityFault(rows, p.m_aEndRows, p.m_aDrapeRows, section.m_adStrandTemplate);
        !fault.empty())
        return fault;
    // As the pattern dialogs count the strands at each place.
    const auto total = [rows](const StrandPatternRow* pattern) {
        double sum = 0.0;
        for (int r = 0; r < rows; ++r)
            sum += pattern[r][kRowStraightCount] + pattern[r][kRowDrapedCount];
        return sum;
    };
    const double atEnd = total(p.m_aEndRows), atDrape = total(p.m_aDrapeRows);
    if (const char* refusal = PatternCountRefusal(atEnd, atDrape)) {
        std::string rule = refusal;
        for (std::size_t k; (k = rule.find("\n ")) != std::string::npos;) rule.replace(k, 2, " ");
        for (std::size_t k; (k = rule.find('\n')) != std::string::npos;) rule[k] = ' ';
        rule[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rule[0])));
        return atEnd != atDrape ? "The strand pattern holds " + design_file::Strands(atEnd) +
                                      " at the girder end and " + FormatNumber(atDrape) +
                                      " at the drape point: " + rule
                                : "The strand pattern holds no strand: " + rule;
    }
    return std::nullopt;
}

namespace design_file {

std::optional<std::string> GroupsContradictPattern(const SectionModel& section,
                                                   const PrestressModel& p, bool metric) {
    if (p.m_nPretensionEntryMode != kEntryStrandPattern) return std::nullopt;
    const int used = GroupsUsed(p);
    for (int g = 0; g < used; ++g) {
        // The builder counts the first group whether or not a strand finds a place in it; every
        // other group it makes holds one.
        const double n = p.m_aStrandGroup[g][kGroupStrands];
        if ((n != 0.0 || g > 0) && n != 1.0 && n != 2.0) {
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
    const char* const place = atEnd ? "at the girder end" : "at the drape point";
    const std::string head = "The strand groups (" + Strands(groups.end.Total()) +
                             ") do not match the strand pattern (" + Strands(rows.end.Total()) +
                             "): ";
    // A level moved out of the section is named, with the section's height.
    const double h = section.m_dSectionHeight;  // in
    const platform::DeclaredField& elevation = decl::kDrapePointElevation;
    const bool draped = p.m_nPatternType == kPatternDraped;
    for (int row = 0; row < TemplateRows(section); ++row) {
        const StrandPatternRow& level = atEnd ? p.m_aEndRows[row] : p.m_aDrapeRows[row];
        const struct {
            int strands;
            double elevation;  // in
            const char* kind;
        } sets[] = {
            {WholeCount(level[kRowStraightCount]), level[kRowStraightElevation], "straight"},
            {draped ? WholeCount(level[kRowDrapedCount]) : 0, level[kRowDrapedElevation],
             "draped"}};
        for (const auto& set : sets) {
            if (set.strands <= 0 || (set.elevation >= 0.0 && set.elevation <= h)) continue;
            return head + "level " + std::to_string(row + 1) + " holds " +
                   std::to_string(set.strands) + " " + set.kind +
                   (set.strands == 1 ? " strand " : " strands ") + place + " at " +
                   agreement::Held(elevation, set.elevation, metric) +
                   " above the girder bottom, outside the section height of " +
                   agreement::Held(decl::kSectionHeight, h, metric) + ", where the groups hold " +
                   StrandsThere(g.At(set.elevation)) + ".";
        }
    }
    const double y = *g.FirstDifference(r);
    return head + "at " + agreement::Held(elevation, y, metric) + " above the girder bottom " +
           place + " the groups hold " + StrandsThere(g.At(y)) + ", the pattern " +
           StrandsThere(r.At(y)) + ".";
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
