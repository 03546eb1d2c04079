// The strand pattern a design takes with a new strand template, the one a force entry keeps, and
// the one it leaves a design entered as a pattern again.
#pragma once

#include "document/model_records.h"
#include "document/strand_groups.h"

namespace kordel {

class CKordelDoc;
struct PrestressModel;
struct SectionModel;

/// A new strand template: the pattern becomes one straight strand in its lowest row that has a
/// position, every row of the end and drape-point patterns at the elevation of its template row
/// (PatternOfOneStrand); the strand groups are rebuilt, and the strand count and the centroids
/// that the reports and the shear of draped strands read are worked out again.
void ResetStrandPatternToOneStrand(CKordelDoc& doc);

/// Whether the pattern of `p` holds a force entry's one strand and nothing else: one draped
/// strand in the first level at the girder end and at the drape point, as one strand group.
bool HoldsForceStrandOnly(const PrestressModel& p);

/// The one strand a force entry keeps in its pattern, at the force's centroids (in): the first
/// level's draped strand at the girder end and at the drape point, and the group of it. With
/// `alone` (a design entered as a pattern, taken as a force) every other strand of the pattern
/// goes and the strand is its one group, pulled at 0.75 fpu, and the design's one strand; else
/// only the strand's elevations follow the centroids. The analysis takes the force and its
/// centroids, never this strand.
void PlaceForceStrand(PrestressModel& p, bool alone);

/// PlaceForceStrand undone for a design entered as a pattern again: the first level's draped
/// strands at the girder end at the level's elevation there, its straight strands' (the strand
/// template's row's), where every pattern dialog shows them, and no longer at the force's
/// centroid, which no dialog shows and which would lay them elsewhere. `endRows` (the first level
/// of `layout.rowCount`) takes it, and `groups` (the first `groupCount`), the builder's of the
/// pattern as it stood, the elevations the builder gives them from the pattern so laid, each
/// keeping its strands, pull, location and debonding. Groups that are not the builder's
/// (BuildStrandGroups) of the pattern as it stood leave the pattern and the groups as they are,
/// for the rules to judge. Any unit, the same for all. Returns whether the strands moved.
bool LayForceStrandAtItsLevel(const GroupLayout& layout, StrandPatternRow* endRows,
                              const StrandPatternRow* drapeRows,
                              const StrandTemplate& strandTemplate, StrandGroup* groups,
                              int groupCount);
/// The same for a design entered as a pattern, on its section's template.
bool LayForceStrandAtItsLevel(const SectionModel& section, PrestressModel& p);

}  // namespace kordel
