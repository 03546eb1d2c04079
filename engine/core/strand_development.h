// Strand development over the strand groups: the groups sorted by their debonding. The stress of
// one strand along the girder is DevelopedStrandStress (aashto_strand_bond.h); the document's
// ComputeStrandDevelopment sums it over the groups at every station.
#pragma once

#include "document/model_records.h"
#include "engine/core/aashto_strand_bond.h"

namespace kordel {

/// The strand groups sorted by their debonding. Groups with the same end and mid debond lengths
/// (bit for bit) have the same bonded fraction and the same developed stress at every position,
/// so the stages that walk the stations compute these once a class, not once a group.
struct DebondClasses {
    int count = 0;                          ///< classes
    int classOf[kMaxStrandGroups] = {};     ///< class of each group
    int firstGroup[kMaxStrandGroups] = {};  ///< first group of each class, in group order
};

/// The debond classes of the first `n` groups of `groups` (n from 0 to kMaxStrandGroups), in the
/// order their first groups come.
DebondClasses DebondClassesOf(const StrandGroup* groups, int n);

}  // namespace kordel
