// The strand pattern a design takes with a new strand template.
#pragma once

namespace kordel {

class CKordelDoc;

/// A new strand template: the pattern becomes one straight strand in its lowest row that has a
/// position, every row of the end and drape-point patterns at the elevation of its template row
/// (PatternOfOneStrand); the strand groups are rebuilt, and the strand count and the centroids
/// that the reports and the shear of draped strands read are worked out again.
void ResetStrandPatternToOneStrand(CKordelDoc& doc);

}  // namespace kordel
