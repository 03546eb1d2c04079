// Flexural resistance of the girder in service: CKordelDoc::ComputeFlexuralStrength applies the
// stress-block provisions (aashto_flexure.h) at every station for positive and negative moment.
// Here the ratios the reports print, the judgement of a flexure row and the deck bars along the
// girder.
#pragma once

#include <span>

#include "document/model_limits.h"
#include "engine/checks/aashto_flexure.h"
#include "engine/checks/bar_development.h"
#include "engine/core/moment_sign.h"

namespace kordel {

class CKordelDoc;

/// |Mr / Mcr|, or kFlexureRatioNoMcr when Mcr is 0. (The cracking moments above are 0 where
/// their terms cancel to round-off.)
double FlexureMrMcrRatio(double Mr, double Mcr);

/// |Mr / Mu| of the resistance to moment of sign `sign` (FlexureSign), kFlexureRatioCap when
/// above kFlexureRatioLimit; 0 where Mu is no demand of that sign (IsFlexureDemand: no moment, a
/// round-off of either sign, or a moment of the other sign, which the other sign's check takes),
/// which leaves nothing to compare. The side a section is read on (PositiveSectionSide) chooses
/// its face and steel, never the demand: a hogging moment is no demand on the positive-moment
/// resistance wherever the section is read.
double FlexureMrMuRatio(double Mr, double Mu, int sign);

/// True when the factored moment `Mu` (k-ft, sagging positive) asks something of the resistance
/// to moment of sign `sign` (FlexureSign): a sagging Mu of the positive-moment resistance, a
/// hogging one of the negative-moment resistance (IsSagging, IsHogging). A moment of the other
/// sign, or none (round-off included), is no demand on it (a negative Mu at the end of a
/// continuous girder is no positive-moment demand).
bool IsFlexureDemand(double Mu, int sign);

/// True when the flexure check of moment sign `sign` at a station falls short: `Mu` (k-ft) is a
/// demand of that sign and Mr/Mu (`ratio`) is below 1, or the resistance `Mr` fails the minimum
/// reinforcement of `designCode` (MeetsMinimumReinforcement) with the cracking moment `Mcr`
/// (k-ft), all taken in the direction of the sign (Mr and Mcr of negative moment are
/// magnitudes). A moment of the other sign asks for no strength and no minimum reinforcement.
bool FlexureFallsShort(int sign, double ratio, double Mu, double Mr, double Mcr,
                       CodeEdition designCode);

/// The analysis stations of the flexure tables' rows: the span's tenth points, from the left
/// bearing to the right.
inline constexpr int kFlexureTableStations[11] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

/// True where the flexure table of sign `sign` (FlexureSign) marks its row at station `s` of the
/// analysed design `d` under the row's own factored moment (FlexureCheckFails: Mr short of Mu or
/// of the minimum reinforcement, or the section beyond its steel limit). The design tools judge
/// every flexure mark by it.
bool FlexureRowMarked(const CKordelDoc& d, int s, int sign);

/// True where the flexure table of sign `sign` (FlexureSign) prints a row of values at station
/// `s` (one of kFlexureTableStations) of the analysed design `d`, judged by FlexureRowMarked:
/// every station of the positive-moment table, those of the negative-moment table where the
/// envelope hogs; under strain compatibility only where the force balance converged (elsewhere
/// the table says it could not build the compression block).
bool FlexureRowJudged(const CKordelDoc& d, int s, int sign);

/// The rows of the flexure table of sign `sign` (FlexureSign) of the analysed design `d`: how many
/// it judges (FlexureRowJudged) and marks (FlexureRowMarked), and the marked row of the smallest
/// Mr/Mu (a row whose moment asks nothing of Mr counting as the largest), its station.
struct FlexureTableJudgement {
    int rows = 0;
    int marked = 0;
    int worst = -1;  ///< station of kFlexureTableStations; -1 where no row is marked
};
FlexureTableJudgement JudgeFlexureTable(const CKordelDoc& d, int sign);

/// The rule of the resistance factor of `d`'s sections for moment of sign `sign` (FlexureSign):
/// its design code and edition, its phi for flexure of a prestressed section and its c/dt
/// limits. A negative-moment section is reinforced concrete: over and near the piers the girder
/// is made continuous by the deck's bars, which lead its tension steel, and the few strands of
/// the girder that strain compatibility finds beyond the neutral axis there (partly transferred
/// at a girder end) do not make it a prestressed section (strandsAsReinforced). Bars alone are
/// reinforced at either sign (TensionSteelResistanceFactor). The code formulas and strain
/// compatibility take it alike, whatever "Treat interior piers as reinforced" holds.
/// AASHTO LRFD 6th ed. Art. 5.5.4.2.1; AASHTO Standard Specifications 17th ed. Art. 8.16.1.2.2
FlexurePhiRule FlexurePhiRuleOf(const CKordelDoc& d, int sign);

/// The side the positive-moment section at station `i` of `d` is read on: that of its governing
/// positive-group moment, the span's over a simple support (SectionSide). The flexure table and
/// the strain-compatibility solution take the same face there.
int PositiveSectionSide(const CKordelDoc& d, int i);

/// True where the negative-moment check (the deck bars in tension, the bottom face in
/// compression) takes the hogging moments of `d`: on a continuous girder, and on a simple span,
/// which hogs over its overhangs, where the design holds what the check's resistance is made of,
/// the bars of a composite deck. A simple span without them has its hogging named in the reports
/// as not checked: never divided into the positive resistance, nor given a resistance the design
/// does not state (the top strands and girder bars are no part of this check).
bool ChecksNegativeMoment(const CKordelDoc& d);

/// True where the flexure row of sign `sign` (FlexureSign) at station `s` of `d` has a demand of
/// that sign to divide its resistance by (IsFlexureDemand): a sagging positive-group moment, or a
/// hogging negative envelope. Elsewhere the row's Mr/Mu is no ratio and the reports print none:
/// a hogging positive-group moment (an end bearing's overhang, the pier side of a chain's
/// bearing) is the negative-moment check's, or named as not checked where that check is not made.
bool FlexureRowHasDemand(const CKordelDoc& d, int s, int sign);

/// True where the section of the flexure row of sign `sign` (FlexureSign) at station `s` of `d`
/// holds more steel than its article permits, whatever the moment asks of it. Only the Standard
/// Specifications set such a limit (the LRFD editions offered judge a section's ductility by its
/// resistance factor): a negative-moment section, reinforced concrete made continuous by the deck
/// bars (FlexurePhiRuleOf), beyond 0.75 of its balanced steel (m_adDeckBarBalancedShare above
/// kReinforcedMaxBalancedShare), in either form of its strength; a positive-moment section of
/// the prestressed girder beyond c/d 0.42 (m_aFlexureDepthRatio above kPrestressedMaxDepthRatio,
/// c/de of the code formulas, c/dt of strain compatibility), whose strength is then at most the
/// maximum-reinforcement moment.
/// AASHTO Standard Specifications 17th ed. Art. 8.16.3.1.1 and 9.18.1
bool FlexureSteelBeyondLimit(const CKordelDoc& d, int s, int sign);

/// True where the flexure check of sign `sign` at station `s` of `d` fails under the factored
/// moment `Mu` (k-ft): Mr short of Mu or of the minimum reinforcement (FlexureFallsShort with
/// the station's Mr and Mcr), or the section beyond its steel limit (FlexureSteelBeyondLimit).
bool FlexureCheckFails(const CKordelDoc& d, int s, int sign, double Mu);

/// Deck bar rows `rows` summed at each station, x = `stationX`[i] + `offset` ft from the left
/// girder end: `area` gets the area the rows have developed in tension there
/// (DeckBarRow::Developed, in2) and `centroid` its area-weighted height above the bottom of the
/// deck (in; 0 where the area is 0).
void DeckBarsAlong(std::span<const DeckBarRow> rows, const double (&stationX)[kStationCount],
                   double offset, double (&area)[kStationCount], double (&centroid)[kStationCount]);

}  // namespace kordel
