// The sign of a factored moment at a station: which side of the girder it puts in tension. Every
// check that chooses a compression face, a tension steel, a depth or a resistance factor by the
// sign of a moment asks here (the factored effects, the flexural strength, the strain-
// compatibility solution, the shear design, the load rating, the handling strength and the
// reports that show a row by its sign), so that all of them read the same side at one station.
//
// A moment smaller than kMomentRoundOff is round-off of its terms (the dead and live moments at an
// end bearing summing to -2e-13 k-ft) and is no moment at all: its sign decides nothing. A
// station of no moment is read on the positive-moment side, the strands in tension and the top
// face in compression, as the bearings of a simple span always were.
#pragma once

#include "document/results_flexure.h"

namespace kordel {

/// Magnitude below which a factored moment is no moment, k-ft. Far above the round-off of the
/// sums that form a girder's moments (1e-11 k-ft at 1e5 k-ft) and far below any moment a check
/// could act on.
inline constexpr double kMomentRoundOff = 0.0001;

/// True where the moment `M` (k-ft, sagging positive) is a hogging moment: M <= -kMomentRoundOff.
inline bool IsHogging(double M) {
    return M <= -kMomentRoundOff;
}

/// True where the moment `M` (k-ft, sagging positive) is a sagging moment: M >= kMomentRoundOff.
inline bool IsSagging(double M) {
    return M >= kMomentRoundOff;
}

/// The side the moment `M` (k-ft) puts in tension, as FlexureMomentSign: kFlexureNegative for a
/// hogging moment (the deck steel in tension, the bottom face in compression), kFlexurePositive
/// for a sagging moment and for no moment (the strands in tension, the top face in compression).
inline int MomentSide(double M) {
    return IsHogging(M) ? kFlexureNegative : kFlexurePositive;
}

/// The side a section is read on, by its factored moment `M` (k-ft) as MomentSide, except over a
/// simple support (`overSimpleSupport`: the centreline of a bearing at an end of the girder's
/// chain). There the girder's overhang past the bearing hangs its cantilever moment on the
/// centreline, -w e^2 / 2, which is not the moment the span's shear and flexure act with: the
/// tension tie of a simple support is the steel at the bottom, anchored over the bearing, and the
/// section keeps the side of the span's moment, positive, so that an overhang growing past the
/// pad's edge changes its values by the size of that moment and turns no face or steel over.
/// AASHTO LRFD 6th ed. Art. 5.8.3.5 (the flexural tension side at simple end supports)
inline int SectionSide(double M, bool overSimpleSupport) {
    return overSimpleSupport ? kFlexurePositive : MomentSide(M);
}

}  // namespace kordel
