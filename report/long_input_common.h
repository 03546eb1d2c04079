// Pieces the long-form input blocks share (continuity analysis, girder input data, prestressing
// input), some of them with the short form's input block: the metric factors, the guards that keep
// a non-finite value out of a printed line, and the bridge, deck and vehicle lines that both the
// continuity block and the girder block print.
#pragma once

#include <cmath>
#include <string>

#include "document/model_limits.h"
#include "document/model_records.h"
#include "report/report_units.h"
#include "report/text_report.h"

namespace kordel::long_input {

/// `x` in the report's units: times `factor` in the metric form, as stored in the US form; 0
/// when not finite.
inline double Conv(const ReportContext& ctx, double x, double factor) {
    return Fin(ctx.metric ? x * factor : x);
}

/// 100 x `part` / `whole`, a share in percent; 0 when `whole` is 0 (a design without strands or
/// without tendons has no jacking stress to refer to).
inline double Percent(double part, double whole) {
    return whole == 0.0 ? 0.0 : Fin(100.0 * part / whole);
}

/// The chain's span count as a loop bound: 1 .. kMaxSpans.
int ChainSpans(const CKordelDoc& d);

/// "Method    : ..." line of the effective deck width when it is not the AASHTO width.
void WriteEffWidthMethodLine(ReportContext& ctx);

/// Where the short form's bridge data of a chain differs from the long form's.
struct ChainBridgeDataForm {
    int spans = 1;                 ///< span rows printed
    bool usWearingHeading = true;  ///< the US deck heading names the wearing-surface column
    bool effWidthMethod = true;    ///< the effective-width method line follows the widths
};

/// Bridge data of a chain of continuous spans: the bridge heading, the span layout, the typical
/// cross-section, the miscellaneous data and the deck, up to the blank lines after the deck.
void WriteChainBridgeData(ReportContext& ctx, const ChainBridgeDataForm& form);

/// The deck of a simple span, as both forms print it: the heading, the thickness, width and
/// effective-width rows with the specification and the bearing pad beside them, and (with
/// `effWidthMethod`) the effective-width method line.
void WriteSimpleSpanDeck(ReportContext& ctx, bool effWidthMethod);

/// The rows of a table of longitudinal bar layout rows (`count` of `rows`), as both forms print
/// them under their heading: `firstLead` ("In Beam:") before the first, blanks before the rest.
void WriteRebarRows(ReportContext& ctx, const double (*rows)[kRebarRowValueCount], int count,
                    const char* firstLead);

/// The entry of debonded group `G` in the debonding lines of both forms, " 2@ 2.00/ 2.00 for
/// 10.0," (" count@height end/height mid for length,"): its length debonded at the ends
/// (`lengthValue` kGroupDebondEnd) or either side of mid-length (kGroupDebondMid), both in ft
/// to the tenth (m to the hundredth), so that 46.9 ft prints as entered, never as 47.
std::string DebondEntry(const ReportContext& ctx, const StrandGroup& G, int lengthValue);

/// The end debonding summary of the strand pattern, as both forms print it after the groups
/// debonded at the ends: the debonded strands and their share of the pattern and of the worst row,
/// each against its limit, and the debonded strands outermost in their row or without a mirror,
/// each rule's value marked ("*") where the pattern breaks the rule, as the strand summary
/// judged it (m_nDebondRulesBroken).
std::string EndDebondingSummaryLine(const ReportContext& ctx);

/// The torsion constant J of the section-properties line, as both forms print it: in4 in seven
/// places, m4 with six decimals in eight, a J that is not 0 never shown as 0 (NonZeroCell).
std::string TorsionConstantCell(const ReportContext& ctx);

/// The rows of the stirrup zone table, as both forms print them under their heading: a
/// stirrup layout (gap, bar, spaces at a spacing, end, area) or steel areas over lengths.
void WriteStirrupZoneRows(ReportContext& ctx);

/// The lines of live-load vehicle `vehicle` (1 or 2): name and impact, axles, lane load, tandem
/// and the combination method; the short form prints them too. Axle lines break after every
/// fourth axle; with `breakAfterLastAxle` also after the last one (a count that is a multiple of
/// four then leaves a line of blanks), otherwise only between axles. The long form breaks so for
/// vehicle 1, the short form for vehicle 1 in metric units.
void WriteVehicleLines(ReportContext& ctx, int vehicle, bool breakAfterLastAxle);

/// The note on how the results of both vehicles are combined, when both are included: with
/// `threeCases` the "not combined" text for any mode other than 0 and 1, otherwise the LRFD
/// equation for every mode other than 0.
void WriteCombinationNote(ReportContext& ctx, bool threeCases);

/// The load and resistance factors, as both forms print them: the heading, the LRFD service and
/// strength load factors (Strength II when it is included) or the Standard Specifications'
/// strength factors, and the resistance factors.
void WriteLoadAndResistanceFactors(ReportContext& ctx);

}  // namespace kordel::long_input
