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

namespace kordel {

struct PrestressModel;
struct SectionModel;

namespace design_file {

/// Why the strand groups of a design entered as a strand pattern contradict its pattern rows, as
/// a sentence; nullopt when they agree or the prestress is a force entry (which takes neither).
/// The groups agree when they place the pattern's strands at the pattern's elevations, at the
/// girder end and at the drape point: every strand of the rows, or those the group builder
/// finds a place for. A group holds one strand or a pair.
std::optional<std::string> GroupsContradictPattern(const SectionModel& section,
                                                   const PrestressModel& p);

/// Derives what follows from the rows and the groups: the strand count (the strands of the
/// groups, as the analysis counts them) and, for a strand pattern, its centroids at the girder
/// end and at the drape point, the strands of the top row pulled apart and whether strands are
/// draped.
void DerivePatternTotals(const SectionModel& section, PrestressModel& p);

}  // namespace design_file
}  // namespace kordel
