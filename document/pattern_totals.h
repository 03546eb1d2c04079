// What a design file keeps of the strand pattern beside its rows: the strand groups the analysis
// takes the strands from (with what was edited group by group: debonding, pulls, locations), the
// strand count, the centroids of the pattern, the top strands pulled apart and whether strands
// are draped. The file holds them all, so a damaged or hand-edited file can hold rows that say 29
// strands beside groups of 31. A load refuses groups that contradict the rows and derives the
// rest from the rows and the groups, as the analysis does, so that a file gives the same report
// before and after a save.
#pragma once

#include <optional>
#include <string>

#include "document/strand_groups.h"

namespace kordel {

struct PrestressModel;
struct SectionModel;

// ---- The rules of a strand pattern --------------------------------------------------------------

/// The refusals of a pattern's totals, as the pattern dialogs give them.
inline constexpr const char* kUnequalPatterns =
    "Number of draped strands in end\n and mid patterns must be equal.";
inline constexpr const char* kEmptyPattern = "Pattern must contain at least one strand.";
/// The refusal of a pattern whose end and drape-point strand counts differ (kUnequalPatterns)
/// or that has no strand (kEmptyPattern); nullptr when its counts can be taken.
const char* PatternCountRefusal(double endCount, double drapeCount);

/// The counts of a pattern's first `rows` levels (rows and template in inches): every count a
/// whole number from 0 to its level's capacity (template positions for straight strands, draped
/// positions for draped ones; straight and draped at the end together not above the positions).
/// The refusal names the level and what it takes; empty when the counts pass.
std::string PatternCapacityFault(int rows, const StrandPatternRow* endRows,
                                 const StrandPatternRow* drapeRows,
                                 const StrandTemplate& strandTemplate);

/// The counts of a typed pattern as the pattern dialogs take them (`layout` gives the rows and
/// locations in use and the pattern type): PatternCapacityFault, and every strand given a place
/// of its own in the template by the strand-group builder. Empty when the counts pass.
std::string PatternCountsFault(const GroupLayout& layout, const StrandPatternRow* endRows,
                               const StrandPatternRow* drapeRows,
                               const StrandTemplate& strandTemplate);

/// The rules of a design's strand pattern (a force entry has none): the straight strands of a
/// level the same at the girder end and at the drape point (they run the girder's length), the
/// levels' counts within their capacities (PatternCapacityFault), and as many strands at the
/// drape point as at the end, one at least. A design with no strand template yet passes. (Strands
/// within a level's positions that the template's locations give no place, as the locations a
/// file before 3.0 lays can, are left out of the groups by the builder, which says so: the
/// analysis takes its strands from the groups.)
std::optional<std::string> StrandPatternFault(const SectionModel& section, const PrestressModel& p);

namespace design_file {

/// Why the strand groups of a design entered as a strand pattern contradict its pattern rows, as
/// a sentence; nullopt when they agree or the prestress is a force entry (which takes neither).
/// The groups agree when they place the pattern's strands at the pattern's elevations, at the
/// girder end and at the drape point: every strand of the rows, or those the group builder
/// finds a place for. A group holds one strand or a pair. Heights are told in the design's units
/// (`metric`), as the pattern's dialog shows them.
std::optional<std::string> GroupsContradictPattern(const SectionModel& section,
                                                   const PrestressModel& p, bool metric);

/// Derives what follows from the rows and the groups: the strand count (the strands of the
/// groups, as the analysis counts them) and, for a strand pattern, its centroids at the girder
/// end and at the drape point, the strands of the top row pulled apart and whether strands are
/// draped.
void DerivePatternTotals(const SectionModel& section, PrestressModel& p);

}  // namespace design_file
}  // namespace kordel
