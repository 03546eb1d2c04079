// A design the generator of mutated designs made of example 1 whose preliminary strand design
// finds its pattern only grown again at a stronger f'ci: "Preliminary solution found: Final
// Tension (mid-span) and its release stresses need f'ci = 5.56 ksi." The strand design's tests
// hold that need delivered; the load tables' hold what their tables say of its span.
#pragma once

#include "fuzz/mutated_design.h"

namespace kordel::test {

/// Example 1 under the Standard Specifications ("Use f'c in Shipping Analysis" on), deck f'c
/// 6.11 ksi, 8 girders 5.143 ft apart, a 135.15 ft span, f'c 5.58 ksi and f'ci 3.72 ksi, its
/// prestressing type left unset.
inline const fuzz::MutatedDesign kFinalTensionNeedsFciDesign = {
    1,
    48u,
    {{"deck f'c, ksi", 6.109031138010323},
     {"beams", 7.8960910798050463},
     {"design span, ft", 135.15278197824955},
     {"girder f'c, ksi", 5.5787676265463233},
     {"girder f'ci, ksi", 3.7188887411109963}},
    {{"Prestressing type", 0}}};

}  // namespace kordel::test
