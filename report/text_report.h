// The text report: the words and switches every block shares, the station tables the tabular
// blocks print, and the block writers the report frame calls in order.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/results_stations.h"
#include "platform/text_format.h"

namespace kordel {

class CKordelDoc;

/// Most lines the pagination pass lets stand on one page.
inline constexpr int kReportPageLines = 88;
/// The line that ends a page.
inline constexpr const char* kPageBreakLine = "---page break---";

/// What the heading of the final service stresses adds: the final tension limits hold at the
/// girder bottom only, and a top-fibre row is checked for compression (FinalTensionLimitApplies).
inline constexpr const char* kFinalTensionNote = " (tension: bottom only)";
/// The heading of the negative-moment rows of a continuous girder: the top of the girder over a
/// pier is checked for compression only.
inline constexpr const char* kNegativeEnvelopeHeading =
    "Negative Moment Envelope: (top: tension not checked)";

/// The eight long-form switches of the settings file, each on unless its key reads other than 1.
struct ReportSwitches {
    bool inputData = true;
    bool analysisResults = true;
    bool continuityAnalysis = true;
    bool stresses = true;
    bool verticalShear = true;
    bool camberAndDeflection = true;
    bool interfaceShear = true;
    bool flexure = true;
};

/// Reads the switches from section "Options" of the settings file.
ReportSwitches ReadReportSwitches();

/// What one build of the report shares between its blocks.
struct ReportContext {
    const CKordelDoc& doc;
    std::vector<std::string>& lines;  ///< the report being written (m_saReport)
    bool metric = false;              ///< m_nUnits == kUnitsMetric
    ReportSwitches switches;
    std::string strAsteriskMark;    ///< "*" or " "
    std::string strGoverningLanes;  ///< "", ", Governing # lanes: 1" or "... 2 or more"
    std::string strBeamDensity;     ///< density class of the girder concrete, 7 characters
    std::string strDeckDensity;     ///< density class of the deck concrete, 7 characters

    /// Appends one line. A line of fixed text is made in its place in the report: moving a
    /// string made of it in would copy its characters again. A formatted line shows a tiny
    /// negative value (a load typed as -1e-14 klf) as the zero it prints as, without its sign.
    void Add(const char* line) { lines.emplace_back(line); }
    void Add(std::string&& line) {
        lines.push_back(platform::WithoutNegativeZeros(std::move(line)));
    }
    void Add(const std::string& line) { lines.push_back(platform::WithoutNegativeZeros(line)); }
    /// Appends a rule of `width` dashes.
    void AddRule(std::size_t width) { lines.emplace_back(width, '-'); }
    /// Appends " ", "---page break---", " ".
    void PageBreak();
};

/// The density-class word of a concrete type code: " Normal", "Sand LW", " All LW", "LightWt",
/// else empty.
std::string ConcreteDensityWord(int concreteType);

/// The line under the live-load distribution factors that says the design's skew lies beyond
/// the range of the LRFD skew corrections (60 degrees) and was taken at that angle; empty for a
/// skew within it, factors entered by hand, or the Standard Specifications (no skew correction).
std::string SkewBeyondRangeNote(const CKordelDoc& doc);

/// The note behind a computed distribution factor of the family `family` (a DfFamily) that a
/// rule of statics gave in place of a formula: " (rigid section)" or " (lever rule)"; nullptr
/// where a formula gave it.
const char* StaticsRuleNote(const CKordelDoc& doc, int family);

/// The line under the live-load distribution factors that says the exterior girder's de lies
/// beyond the limits of its correction factors e (LRFD) and which rule of statics gave its moment
/// and shear factors in their place, in the design's units: "   de  -8.50 ft is outside the -1.00
/// to 5.50 ft range of e; M and V by the lever rule". Empty where de lies within them, for an
/// interior girder, for factors entered by hand and under the Standard Specifications.
std::string DeBeyondENote(const CKordelDoc& doc, bool metric);

/// Inserts " ", "---page break---", " " so that no page of `lines` runs to kReportPageLines
/// lines of its own; existing page breaks restart the count.
void PaginateReport(std::vector<std::string>& lines);

/// Appends to `line`, a table row being written, its next cell: `value` as
/// "%<width>.<precision>f" kept within its width (FormatCells). Where the text before the cell
/// ends in a word (the row's label, run to the end of its field: neither a blank nor a colon
/// ends it) and the value fills the cell, the cell is a blank and the value one place narrower,
/// so that a wide value takes fewer decimals rather than running into the label ("FlReqVsPrv,kN
/// 17797"); the cell ends in its column either way.
void AppendRowCell(std::string& line, int width, int precision, double value);
/// The same with the cell's format given as "%<width>.<precision>f"; any other format is
/// applied as it stands (FormatCellsOf).
void AppendRowCell(std::string& line, const char* format, double value);

/// The width of the labels of the vertical-shear half tables: the longest, "FlReqVsMin,kip",
/// and no more, so that each label keeps its space before the first cell.
inline constexpr std::size_t kShearLabelWidth = 14;

/// `label` padded with blanks to `width`, a row of a table begun (a longer label as it stands).
std::string PaddedLabel(const std::string& label, std::size_t width);

/// The width of the labels of the Standard Specifications' interface-shear table: the longest,
/// "Avh,nr,mm2/mm", and no more; and its heading, each column's name over its cell.
inline constexpr std::size_t kStandardInterfaceLabelWidth = 13;
inline constexpr const char* kStandardInterfaceHeading =
    "                 h/2    0.1L    0.2L    0.3L    0.4L    0.5L    0.6L    0.7L    0.8L    0.9L"
    "     h/2";

/// The columns of a vertical-shear half table of `doc` (the right half's with `right`) in the
/// order of their stations, the critical section headed as the design's shear method names it
/// ("CritV", or "h/2" of the Standard Specifications' Vci/Vcw method).
StressColumns ShearColumns(const CKordelDoc& doc, bool right);

/// The heading line of a vertical-shear half table: each column's name over its cell.
std::string ShearHeading(const StressColumns& columns);

/// The note under a vertical-shear half table over `columns` where sections of it have no
/// tension steel developed: which columns, as its header names them, and what they take in
/// place of what that steel would give under the design's shear method. Empty where every
/// section has some.
std::string NoTensionSteelNote(const CKordelDoc& doc, const StressColumns& columns);

/// The provided-longitudinal-force row of a shear half table: `label` (to kShearLabelWidth), then
/// at each of the ten `columns` the force "%7.1f" (kip, or kN in the metric form) and two
/// characters, the asterisk mark and a blank where the demand with the provided stirrups
/// exceeds the force, else two blanks. Both forms print it alike, so a failing value never reads
/// as passing.
std::string LongitudinalReinforcementRow(const ReportContext& ctx, const char* label,
                                         const StressColumns& columns);

/// A row of a flexure table whose bars the code formulas take below fy: its place among the
/// table's rows, its location (ft) and the bars' stress fs (ksi).
struct FlexureBarStress {
    int row = 0;
    double location = 0;
    double fs = 0;
    /// c held at 0.6 ds, fs from equilibrium (MildSteelHeldAtLimit); else fs from the strains
    bool held = false;
};

/// True where bars of area `As` (in2) were taken at a stress `fs` (ksi) below their yield `fy`
/// (c/ds beyond 0.6): the rows of the flexure and shear tables a report names so. A stress of 0
/// is one no check worked out.
inline bool BarsBelowYield(double As, double fs, double fy) {
    return As > 0 && fs > 0 && fs < fy;
}

/// True where the code formulas take the bars of station `s` for moment sign `sign` below fy
/// (BarsBelowYield); never under strain compatibility, whose tables print no fs.
bool FlexureBarsBelowYield(const CKordelDoc& doc, int s, int sign);

/// The row `row` at `location` (ft) of station `s` and sign `sign` whose bars are below fy, with
/// their stress and how it was taken.
FlexureBarStress FlexureBarStressAt(const CKordelDoc& doc, int s, int sign, int row,
                                    double location);

/// The lines after a flexure table that name its rows whose bars are below fy with the stress
/// they were taken at: one line for each run of neighbouring rows that print the same stress,
/// taken alike, "Note: At 10.50 ft c/ds exceeds 0.6: fs=53.7 ksi from the strains, ..." or, where
/// c stands at the limit, "... c/ds is held at 0.6: ... from equilibrium, ..."; "From 10.50 to
/// 105.00 ft" for a run. A Standard Specifications table, which prints c and ds but not their
/// ratio, reads "c exceeds 0.6 ds" and "c is held at 0.6 ds". The numbers stand unpadded in the
/// sentence.
void AddFlexureBarStressNotes(ReportContext& ctx, const std::vector<FlexureBarStress>& rows);

/// The heading lines of a Standard Specifications flexure table of reinforced-concrete sections,
/// `lines` from `first` on, made those of its sections: the section over the piers (the deck
/// bars) and a handling row of girder bars alone, whose steel limit is the bars' share of the
/// balanced steel (As/Ab, at most 0.75; FlexureSteelBeyondLimit, HandlingSteelBeyondLimit),
/// printed in the columns of the c/d of a prestressed section and its limit (<0.42).
void UseReinforcedSectionHeadings(std::vector<std::string>& lines, std::size_t first);

/// The note under those tables that says what As/Ab is.
inline constexpr const char* kBalancedShareNote =
    "Note: As/Ab is As over Ab, the steel of balanced strain conditions; at most 0.75.";

/// Why the flexure row of sign `sign` at station `s` of `d`, marked failing, fails: the steel
/// beyond its limit (the Standard Specifications' "As/Ab 2.506 > 0.75" of a negative-moment
/// section, "c/d 0.450 > 0.42" of a positive one), else "Mr < Mu" where `ratio` (its Mr/Mu, which
/// may print as 1.00) is below 1, else "Mr below minimum reinforcement".
std::string FlexureFailure(const CKordelDoc& d, int s, int sign, double ratio);

/// The lines after the positive-moment flexure table of a simple span whose hogging over its
/// overhangs the negative-moment check does not take (ChecksNegativeMoment: no bars of a
/// composite deck): one for each station of `stations` where the negative envelope hogs, "Note:
/// Hogging Mu=-131 k-ft at 0.00 ft is not checked: " and why, so that the moment is named and
/// never read against the positive resistance.
void AddUncheckedHoggingNotes(ReportContext& ctx, std::span<const int> stations);

/// The note of one hogging moment that no resistance is computed for: "Note: Hogging Mu=%.0f
/// k-ft at %.2f ft is not checked: " and `why`, with the factored moment `Mu` (k-ft) at `x` (ft)
/// in the units ctx.metric says.
void AddHoggingNotCheckedNote(ReportContext& ctx, double Mu, double x, const char* why);

// ---- Blocks ------------------------------------------------------------------------------
// Each writes its lines in US or metric units as ctx.metric says.

/// Short form: bridge, girder, section, material, load and factor data up to the strand pattern.
void WriteShortFormInput(ReportContext& ctx);
/// Short form: strand pattern, reinforcement, stresses, camber, shear, interface shear, flexure.
void WriteShortFormResults(ReportContext& ctx);

/// Long form: continuity analysis of a continuous girder (static, moving and restraint loads).
void WriteContinuityBlock(ReportContext& ctx);
/// Long form: girder, section, material, load, vehicle and factor data. Tests the input-data
/// switch itself: the metric form writes the block's opening blank line even when it is off.
void WriteInputDataBlock(ReportContext& ctx);
/// Long form: strand pattern, losses, post-tensioning, mild reinforcement, analysis options.
void WritePrestressInputBlock(ReportContext& ctx);
/// The tendon stress check of a post-tensioned design whose tendon losses are computed, as the
/// long form's post-tensioning lines and the girder summary print it: a blank line, its heading
/// and each tendon stress with its limit, marked ("*" of strAsteriskMark) past it.
void WriteTendonStressCheck(ReportContext& ctx);
/// Long form: load-effect tables, support reactions and end rotations.
void WriteAnalysisResultsBlock(ReportContext& ctx);
/// Long form: stripping, handling, shipping and detensioning (WriteStressBlock writes them).
void WriteHandlingBlock(ReportContext& ctx);

/// The stages of a girder before it reaches the bridge that the long form's handling block
/// prints: the stripping cases, lifting (its "HANDLING ANALYSIS") and shipping.
enum class HandlingStage { kStripping, kLifting, kShipping };

/// The factors of safety of the stability of a handling stage, at most: lifting's one, shipping's
/// two (against cracking and against rollover).
inline constexpr int kMostStabilityFactors = 2;

/// A factor of safety of the stability of lifting or shipping, as its line prints it.
struct StabilityFactor {
    const char* kind = "";  ///< its line's label after "Factor of Safety " ("Against Rollover")
    double fs = 0;          ///< the factor
    double least = 0;       ///< its least value
};

/// What the long form's tables of one handling stage print and mark, counted by the judges that
/// mark them (the marks of Show Asterisks on). The stresses of the stripping cases are the
/// release stresses the design tools judge too (PrintedReleaseStresses: the total "PS+Bm" rows,
/// the girder's weight alone judging nothing): a top fibre's tension that a case's bonded
/// reinforcement (its Astt) carries is marked as a reminder of that steel, counted apart from
/// those failing.
struct HandlingMarks {
    int stressCells = 0;     ///< the stresses of the marked rows
    int stressesMarked = 0;  ///< of them failing
    int strengthRows = 0;    ///< the rows of the strength table (lifting and shipping)
    int strengthMarked = 0;  ///< of them marked: Mr short, or the steel beyond its limit
    /// The factors of safety of the stage's stability (lifting and shipping) that are worked
    /// out: none where the section's Iyy is not known.
    int factors = 0;
    int factorsMarked = 0;  ///< of them marked: short of their least value
    /// Each factor marked, in the order of their lines (the first factorsMarked): short of its
    /// least value, one that is not a number taken as 0, as its line shows it.
    StabilityFactor factorMarked[kMostStabilityFactors];
    /// The smallest Mr/Mu of the strength rows whose moment asks something of Mr; not a number
    /// where none does (and for stripping).
    double smallestMrMu = 0;
    /// The stress marked failing farthest beyond its limit: its value (ksi) and mark, its
    /// column's heading and place (ft from the girder's left end, as the table's location row
    /// prints it) and its case: the stripping case, or the impact's direction (kImpactDown,
    /// kImpactUp); -1 where no stress is marked failing.
    int worstCase = -1;
    double worstStress = 0;
    char worstMark = ' ';
    const char* worstColumn = "";
    double worstAt = 0;
    /// The top tensions of the stripping cases marked as needing the bonded reinforcement (Astt)
    /// their case sizes there, and the largest of that steel (in2) with its column, place (ft)
    /// and case (-1 where none is marked).
    int bondedSteel = 0;
    int steelCase = -1;
    double steelArea = 0;
    const char* steelColumn = "";
    double steelAt = 0;
    /// The marked strength row of the smallest Mr/Mu (one whose moment asks nothing of Mr
    /// counting as the largest): its place (ft), its Mr/Mu and its impact's direction; -1 where
    /// no row is marked.
    int worstRowCase = -1;
    double worstRowAt = 0;
    double worstRowMrMu = 0;
    /// True where a value of the stage is marked failing.
    bool Failing() const { return stressesMarked > 0 || strengthMarked > 0 || factorsMarked > 0; }
};

/// The marks of handling stage `stage` of the analysed design `d`, whether or not its check is
/// on (the caller asks only for the stages the report prints).
HandlingMarks HandlingStageMarks(const CKordelDoc& d, HandlingStage stage);
/// Long form: page break, the handling tables, then service stresses at release and final.
void WriteStressBlock(ReportContext& ctx);
/// Long form: the service stresses at release (where the stripping table does not hold them)
/// and final, under their heading, marked where strAsteriskMark is "*".
void WriteServiceStressTables(ReportContext& ctx);
/// The label the long form prints, eight characters, before marked stress row `row`
/// (StressCheckRow of engine/checks/service_checks.h) of design `d`; the short form's rows take
/// the same, so that a row is named alike in both forms.
const char* StressRowLabel(const CKordelDoc& d, int row);
/// That row as its label and the labels over it name it ("P+Pm b", ".5(P+Pm)+L t"): the name
/// a note of the short form gives a row it does not print.
const char* StressRowName(const CKordelDoc& d, int row);
/// Long form: vertical shear and the anchorage zone.
void WriteVerticalShearBlock(ReportContext& ctx);
/// Long form: camber and deflection.
void WriteCamberBlock(ReportContext& ctx);
/// Long form: interface shear.
void WriteInterfaceShearBlock(ReportContext& ctx);
/// Long form: flexure of both envelopes.
void WriteFlexureBlock(ReportContext& ctx);
/// Long form: load rating.
void WriteLoadRatingBlock(ReportContext& ctx);

}  // namespace kordel
