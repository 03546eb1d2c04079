// The strand pattern a design takes with a new strand template, and the one a force entry keeps.
#pragma once

namespace kordel {

class CKordelDoc;
struct PrestressModel;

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

}  // namespace kordel
