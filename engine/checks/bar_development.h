// A longitudinal reinforcing bar of the design's bar table in its girder, as the development
// lengths of aashto_bar_development.h take it.
#pragma once

#include "document/model_limits.h"
#include "engine/checks/aashto_bar_development.h"

namespace kordel {

class CKordelDoc;

/// Bar `barSize` of the design's bar table (a size outside the table has no diameter and no
/// area), a top bar or not (`topBar`: IsGirderTopBar of a girder bar; a deck bar is one), with its
/// anchorage, fy and f'c (ksi), the concrete density class, lambda (LRFD only) and the design's
/// specification and edition.
BarDevelopmentInput DesignBar(const CKordelDoc& doc, bool topBar, int barSize, int anchorage,
                              double fy, double fc, int concreteClass, double lambda);

/// Part of a bar developed at `distance` ft from its nearer end over the development length
/// `ld` ft: nothing at the end itself, in full beyond ld. A length of 0 or less (no development
/// needed) develops the bar in full anywhere past its end.
double DevelopedFraction(double distance, double ld);

/// Where a deck bar row is anchored along the girder, ft from its left end: its own start and
/// end, but an end that reaches a girder end over a continuous pier (DeckRunsOnAtEnds) runs on
/// without limit, for the deck and its bars run on into the next span, where the bars are
/// developed. A row that stops short of the girder end is anchored at its own end.
struct DeckBarRowReach {
    double start = 0;  ///< ft from the left girder end, or -infinity where the deck runs on
    double end = 0;    ///< ft from the left girder end, or +infinity where the deck runs on
};

/// Which girder ends of `doc` stand over a continuous pier, where the deck runs on into the next
/// span: on a continuous chain, the left end of every span but the first and the right end of
/// every span but the last. The ends of a simple span and the chain's outer ends are not.
struct GirderEndsOverPiers {
    bool left = false;
    bool right = false;
};
GirderEndsOverPiers DeckRunsOnAtEnds(const CKordelDoc& doc);

/// The reach of deck bar row `row` ([RebarRowValue]) of `doc`: the one answer the code-formula
/// strength and the strain-compatibility layers both take of where the deck bars count and from
/// where they are developed.
DeckBarRowReach DeckBarReach(const CKordelDoc& doc, const double (&row)[kRebarRowValueCount]);

/// Part of a bar row from `start` to `end` (ft) developed at `x` (ft) over the length `ld` (ft):
/// DevelopedFraction from its nearer end.
double DevelopedFractionBetween(double start, double end, double x, double ld);

/// Nominal area of one bar of size `size` of the design's bar table, in2; 0 for a size the table
/// does not hold.
double BarTableArea(const CKordelDoc& doc, double size);

/// A deck bar row as every check of the girder counts it: where it runs and is anchored
/// (DeckBarReach), its bars' area, its height and its development lengths as a straight top bar
/// of the deck's concrete (DesignBar). The code-formula
/// strength, the strain-compatibility layers, the vertical shear and every table that prints
/// the deck bars' As take how much of it counts at a place from here (DeckBarRow::Developed).
// AASHTO LRFD 6th ed. Art. 5.11.2.1 and 5.11.2.2; AASHTO Standard Specifications 17th ed.
// Art. 8.25 and 8.26
struct DeckBarRow {
    DeckBarRowReach reach;     ///< ft from the left girder end
    double area = 0;           ///< every bar of the row, in2
    double heightInDeck = 0;   ///< above the bottom of the deck, in (as the row gives it)
    double height = 0;         ///< of the bars' centres above the girder bottom, in
    BarDevelopmentLengths ld;  ///< in tension and in compression, ft

    /// Whether the row reaches `x` ft from the left girder end: from its start to its end, both
    /// counted (with nothing developed there).
    bool Reaches(double x) const { return reach.start <= x && x <= reach.end; }
    /// The area of the row developed at `x` ft from the left girder end, in2: nothing off the row
    /// and at an end it stops at within the girder, growing over the development length from
    /// it, and the whole area a development length in or where the row runs on over a pier; in
    /// tension over ld, in compression (`tension` false) over ldc.
    double Developed(double x, bool tension = true) const;
};

/// Deck bar row `row` ([RebarRowValue]) of `doc`, a design with a composite deck.
DeckBarRow DeckBarRowOf(const CKordelDoc& doc, const double (&row)[kRebarRowValueCount]);

/// A girder bar row as every check of the girder counts it: where it runs, its bars' area, its
/// height and its development lengths as a straight bar of the girder's concrete (DesignBar, a
/// top bar as IsGirderTopBar has it). The row lies within the girder and is anchored at
/// both its ends, from which it develops. The code-formula strength (in service and in handling),
/// the strain-compatibility layers, the vertical shear and every table that prints the girder
/// bars' As take how much of it counts at a place from here (GirderBarRow::Developed).
// AASHTO LRFD 6th ed. Art. 5.11.2.1 and 5.11.2.2; AASHTO Standard Specifications 17th ed.
// Art. 8.25 and 8.26
struct GirderBarRow {
    double start = 0;          ///< ft from the left girder end
    double end = 0;            ///< ft from the left girder end
    double area = 0;           ///< every bar of the row, in2
    double height = 0;         ///< of the bars' centres above the girder bottom, in
    BarDevelopmentLengths ld;  ///< in tension and in compression, ft

    /// Whether the row crosses `x` ft from the left girder end: strictly between its ends.
    bool Reaches(double x) const { return start < x && x < end; }
    /// The area of the row developed at `x` ft from the left girder end, in2: nothing off the row
    /// and at its ends, growing over the development length from the nearer end, the whole area
    /// a development length in; in tension over ld, in compression (`tension` false) over ldc.
    double Developed(double x, bool tension = true) const;
};

/// Girder bar row `row` ([RebarRowValue]) of `doc`, developed in girder concrete of strength
/// `fc` (ksi): f'c in service, the strength of the stage in handling.
GirderBarRow GirderBarRowOf(const CKordelDoc& doc, const double (&row)[kRebarRowValueCount],
                            double fc);

/// The girder bar rows of `doc` in use (at most kMaxLongitRebarRows), developed in girder
/// concrete of strength `fc` (ksi), into `rows`; returns their count.
int GirderBarRowsOf(const CKordelDoc& doc, double fc, GirderBarRow (&rows)[kMaxLongitRebarRows]);

}  // namespace kordel
