// The strand-pattern design shared by the preliminary strand design and the load-table design:
// the starting pattern, the growth of the pattern over the rows of the strand template, the
// raising of the draped strands at the girder end, and the checks that steer them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "document/load_tables.h"
#include "document/model_limits.h"
#include "document/model_records.h"
#include "document/results_design.h"
#include "engine/checks/release_stresses.h"

namespace kordel {

class CKordelDoc;

/// The final stresses at mid-span of the analysed design, judged by every limit the long report
/// marks them by there (STRESS COMBOS @ FINAL, 0.5L): each row's compression limit (the
/// prestress with the permanent loads, half of it with the live load, all loads, and on a
/// continuous girder the rows of the negative envelope) and, at the girder bottom, where the
/// tension limits hold (FinalTensionLimitApplies), its tension limit. A stress at a limit passes.
struct MidspanFinalStresses {
    bool tension = true;            ///< every bottom-fibre row within its tension limit
    bool topCompression = true;     ///< every top-fibre row within its compression limit
    bool bottomCompression = true;  ///< every bottom-fibre row within its compression limit
};
MidspanFinalStresses JudgeMidspanFinalStresses(const CKordelDoc& doc);
/// Every final tension limit at mid-span passes (MidspanFinalStresses::tension).
bool FinalTensionOk(const CKordelDoc& doc);
/// Every final compression limit at mid-span passes, at both fibres (MidspanFinalStresses).
bool FinalCompressionOk(const CKordelDoc& doc);
/// Mu <= Mr for positive moment at mid-span.
bool MidspanStrengthOk(const CKordelDoc& doc);
/// The strength of positive moment: Mr / Mu >= 1 at every station with a factored moment (the
/// smallest ratio of the girder, which the status line shows), and no row of the +M flexure
/// table marked (FlexureRowMarked: the minimum reinforcement among them).
bool StrengthOk(const CKordelDoc& doc);
/// The checks a load-table pattern is grown on, asked for in `checks`, on the analysed design:
/// every final tension and compression limit at mid-span (stress), StrengthOk (strength).
bool LoadTableChecksPass(const CKordelDoc& doc, LoadTableChecks checks);
/// Release stresses at the left transfer point within their limits (bottom compression, top
/// tension without bonded reinforcement): what the raising of the draped strands aims at.
bool ReleaseOkAtTransfer(const CKordelDoc& doc);

/// Why the pattern `endRows` and `drapeRows` (kMaxPatternRows rows each) would not stand on the
/// strand template of `doc` (its section, strands and pattern type): the group builder leaves
/// strands of it out (past the group table, or with no place of their own among the template's
/// locations), or its strands break StrandPlacesFault (agreement_rules.h); nullopt where every
/// strand has its place within the girder. In the words the design's messages give.
std::optional<std::string> PatternPlacesFault(const CKordelDoc& doc,
                                              const StrandPatternRow* endRows,
                                              const StrandPatternRow* drapeRows);

/// Why the strand designs (the preliminary strand design, and the load tables with their Set as
/// Current Design, which grow patterns alike) cannot design the strands of `doc`, in one message
/// that `tool` ("The strand design") begins: a prestress entered as a jacking force, which the
/// analysis takes in place of any strand pattern, or a starting pattern (StrandPatternGrowth::
/// Start) that does not stand on the template (PatternPlacesFault), from which no pattern grows.
/// nullopt where they can.
std::optional<std::string> StrandDesignRefusal(const CKordelDoc& doc, const char* tool);

/// How a growth step ended.
enum class GrowthStep {
    Added,          ///< strands were added; the caller reruns its analysis
    RowsExhausted,  ///< no template row has room left
    KernStop,       ///< the next straight strands would go above the upper kern point
    GroupsFull,     ///< the pattern already fills every strand group the analysis can hold
    /// The next strands would have no place of their own within the girder
    /// (PatternPlacesFault): they are not added, and PastTemplate says why.
    PastTemplate,
};

/// Grows the strand pattern of a document over the rows of its strand template, from the bottom
/// row up, two strands at a time (one at the limit of a row), the end and drape-point patterns
/// alike. Every step adds at least one strand or ends the growth, and no row ever gets more
/// strands than its template positions, so the growth always ends.
class StrandPatternGrowth {
  public:
    explicit StrandPatternGrowth(CKordelDoc& doc);

    /// Clears every strand count of the end and drape-point patterns (elevations stay) and sets
    /// the starting pattern: two strands in the bottom row (draped when every position of that
    /// row may be draped) and the requested top strands in the top row.
    void Start();
    /// The starting pattern of Start for `doc`, into `endRows` and `drapeRows` (kMaxPatternRows
    /// rows each, the elevations of the document's rows).
    static void StartingPattern(const CKordelDoc& doc, StrandPatternRow* endRows,
                                StrandPatternRow* drapeRows);
    /// Adds strands to the lowest template row with room. With `stopAboveKern`, a straight
    /// pattern whose next strands would sit above the upper kern point while the final tension
    /// fails stops growing instead. Strands that would have no place of their own within the
    /// girder are not added: the growth ends there (PastTemplate).
    GrowthStep AddStrands(bool stopAboveKern);
    /// Why the growth ended short of the template's rows: the rule the next strands would have
    /// broken (PatternPlacesFault); nullopt where it did not.
    const std::optional<std::string>& PastTemplate() const { return m_pastTemplate; }
    /// Where the growth ended before draped strands of a level whose drape-point elevation was
    /// never set (0: they would lie on the girder's bottom face), the levels from there up whose
    /// draped places have no drape-point elevation ("levels 16 to 35"); empty where it did not.
    const std::string& UnsetDrapeLevels() const { return m_unsetDrapeLevels; }
    /// Draped pattern only: moves the draped strands at the girder end up, the highest row of
    /// them first, until the release stresses at the transfer point pass or no row is left;
    /// each row's strands stop at the first row up at which the release passes, else at the
    /// highest they can reach. The drape-point pattern keeps its rows. With
    /// DrapeSearch::RowWalk every move is one row, followed by the drape-raising analysis; with
    /// DrapeSearch::Bisection the same rows are found by bisection where the release check is
    /// monotonic in the height of the moved strands, and by the row walk where that is not shown.
    void RaiseDrapedStrands(DrapeSearch search);
    /// Draped pattern only: puts the draped strands at the girder end back over their
    /// drape-point rows, where the growth put them (undoes RaiseDrapedStrands).
    void LowerDrapedStrands();

    /// The design loop of the strand designs. From the starting pattern and a full analysis,
    /// strands are added while `enough` fails, a shortened analysis of `kind` after each step;
    /// then every pattern from the one the growth stops at is judged as the proposal is: `grown`,
    /// the draped strands raised, a full analysis, `enough` and `accepted` (which read the
    /// document's results). The loop ends at the first of them that passes. Where none passes
    /// before the growth ends, the patterns the shortened analyses found short of `enough` are
    /// judged so too, from the smallest: the shortened analyses keep what the last full
    /// analysis computed of the continuity, the time-dependent effects and the
    /// post-tensioning, and may pass over a pattern that passes. Where no pattern of the growth
    /// passes, the last one stays, raised, with its full analysis.
    void Design(DesignAnalysis kind, bool stopAboveKern, DrapeSearch search,
                const std::function<bool()>& enough, const std::function<void()>& grown,
                const std::function<bool()>& accepted);

    bool Draped() const;
    int Row() const { return m_nRow; }

  private:
    int RowCount() const;
    /// The strand counts of a pattern, at the girder end and at the drape point.
    struct Pattern {
        StrandPatternRow end[kMaxPatternRows];
        StrandPatternRow drape[kMaxPatternRows];
    };
    Pattern Current() const;
    void Restore(const Pattern& p);
    /// True where the final stresses and the strength the growth judges follow the draped
    /// strands' elevation at the girder end as well as at mid-span: the restraint moments of a
    /// continuous chain take the strands' centroid at the ends. Elsewhere raising the strands
    /// changes only the strength near the ends, and only lowers it.
    bool RaisingBearsOnTheGrowth() const;
    /// `enough` of the pattern as grown, analysed by a shortened analysis of `kind`, judged as
    /// the proposal would be: where the raising bears on it, on the pattern with its draped
    /// strands raised (the pattern as grown is put back and analysed again after).
    bool EnoughAsRaised(DesignAnalysis kind, DrapeSearch search,
                        const std::function<bool()>& enough);
    /// Judges the pattern as grown, analysed by a shortened analysis: `grown`, the draped strands
    /// raised, a full analysis, then `judged`.
    bool Judge(DrapeSearch search, const std::function<void()>& grown,
               const std::function<bool()>& judged);
    /// The highest row the draped strands of end row `k` can be moved to, one row at a time:
    /// up to below the next row that holds draped strands, through rows with room for them;
    /// `k` itself when they cannot move.
    int HighestReachableRow(int k) const;
    /// Moves the draped strands of end row `k` up one row at a time, each move followed by the
    /// drape-raising analysis, until the release passes or row `top` is reached.
    void WalkUp(int k, int top);
    /// The same rows as WalkUp, found by bisection; false, with the strands back in row `k`,
    /// when the analysis does not show the release check monotonic over the rows.
    bool BisectUp(int k, int top);
    /// Moves the draped strands of end row `from` to end row `to` and runs the drape-raising
    /// analysis; true when the release then passes at the transfer point.
    bool MoveAndAnalyse(int from, int to);
    CKordelDoc& m_doc;
    int m_nRow = 0;  ///< row cursor of the growth
    std::optional<std::string> m_pastTemplate;
    std::string m_unsetDrapeLevels;
};

/// The second growth of the strand designs, where no pattern grown at the design's own f'ci will
/// do: the final stresses and the strength follow the prestress the girder keeps, which a girder
/// stiffer at release keeps more of, and its draped strands need raising less far. `grow` grows
/// the pattern of `doc` again, from the starting pattern, with its f'ci set to `fci` (ksi), and
/// tells whether it found one that will do; where it did not, the pattern before it (its strand
/// groups as built for it) and the f'ci are put back, not analysed. Where it did, the design is
/// left as `grow` leaves it.
bool GrowAgainAt(CKordelDoc& doc, double fci, const std::function<bool()>& grow);

/// How the release of the pattern of the analysed design can be had, as the strand design judges
/// it and its head line names it. The release is every release stress the report prints
/// (PrintedReleaseStresses: the release table and, with the stripping check, the stripping
/// cases, which the debonding design relieves alike), judged as the report marks them. Where one
/// fails at the design's own f'ci, the means are the release strength, up to f'c in f'ci's steps
/// as the design's units show it (0.01 ksi, 0.1 MPa: a strength the engineer can type), and
/// debonding near the girder ends:
/// - where every release stress passes at the strongest f'ci, the least f'ci at which they all
///   pass (a stronger girder loses less prestress at transfer, but its limits grow faster than
///   its release stresses: the release passes from one strength on), and with them every line of
///   the strand design where those lines pass at the strongest f'ci;
/// - else, where each one failing there is a top tension or a bottom compression within the reach
///   of debonding (half the girder length less the development length of debonded strands, on a
///   girder the debonding design takes: DebondDesignRefusal), the debonding design itself, run at
///   the strongest f'ci, where the limits are the widest, and, where it finds its pattern there,
///   at the design's own f'ci too, so that the least need is named.
/// A means delivers only where it breaks no line of the strand design that passes without it
/// (JudgeStrandDesign), and the debonding design only where it finds its pattern: what the head
/// line names is what the next step finds.
/// The lines beside the release (the final stresses at mid-span, the strength) follow the
/// prestress the girder keeps, which a girder stiffer at release keeps more of: where they fail at
/// the design's own f'ci and pass at the strongest, with the release passing there or had by
/// debonding, the means are sought as above with every line kept passing, and they mend those
/// lines too (`linesMended`), also of a pattern whose release passes at its own f'ci.
struct PatternRelease {
    bool failsAtOwn = false;  ///< a release stress fails at the design's own f'ci
    bool tension = true;      ///< no release tension fails that the means do not mend
    bool compression = true;  ///< no release compression fails that the means do not mend
    double strongest = 0;     ///< ksi, the strength the means are judged at (own where not above)
    /// Every release stress passes at `fci`, the least strength that releases the pattern.
    bool fciFound = false;
    double fci = 0;  ///< ksi
    /// The lines of the strand design that pass at the design's own f'ci and fail at `fci`
    /// ("Final Compression (mid-span)"); empty where none does.
    std::string failingAtFci;
    double reach = 0;       ///< ft from each girder end that debonding reaches; 0 for none
    double ldDebonded = 0;  ///< ft, the development length of debonded strands (Ld-debond)
    /// The first release stress failing at `strongest` beyond what debonding mends.
    std::optional<PrintedReleaseStress> beyond;
    /// Every stress failing at `strongest` lies within the reach, so the debonding design ran.
    bool debondingTried = false;
    /// The debonding design finds its pattern at `debondingFci` (ksi), breaking no line.
    bool debondingDelivers = false;
    double debondingFci = 0;
    /// Where it does not: why, at the strongest strength, in the words of the debonding design.
    std::string debondingShortfall;
    /// The lines beside the release that fail at the design's own f'ci and pass, with every other
    /// line, at `fci`, or at `debondingFci` with debonding ("Final Tension (mid-span)"); empty
    /// where the means mend none.
    std::string linesMended;

    bool Pass() const { return tension && compression; }
};
/// The release of the pattern of the analysed design `doc`. Where a release stress or a line
/// beside the release fails at the design's own f'ci, `doc` is analysed at other strengths and the
/// debonding design may run on it; it is put back and analysed at its own f'ci again.
PatternRelease JudgePatternRelease(CKordelDoc& doc);

/// The checks of the preliminary strand design on the analysed design, as its status lines judge
/// them. A draped pattern has two lines more, at the left transfer and hold-down points, which the
/// raising of its draped strands aims at: the top fibre's tension fails beyond the release tension
/// limit, unless the report takes it as carried by the bonded reinforcement it sizes there
/// (ReleaseStressMark's BondedSteel); the bottom fibre's compression fails beyond the release
/// compression limit. They are release stresses like any other (the release table prints both
/// points, by the same limits), so where one fails at the design's own f'ci it is had by the means
/// that `release` names, as the release line of its fibre says. The release lines of every pattern
/// are `release` (JudgePatternRelease): whether it can be released at all. Passed `{}` (no release
/// judged), the transfer lines read the design's own f'ci alone.
struct StrandDesignChecks {
    bool draped = false;  ///< a draped pattern: the transfer lines judge Lt and DepPt
    bool transferTension = true;
    bool transferCompression = true;
    bool releaseTension = true;
    bool releaseCompression = true;
    bool finalTension = true;
    bool finalCompression = true;
    bool strength = true;
    /// The lines that no release strength and no debonding mend pass: the final stresses at
    /// mid-span and the strength, which only the strands govern.
    bool PassBesideRelease() const { return finalTension && finalCompression && strength; }
    /// Every line passes: the design has found its pattern.
    bool Pass() const {
        return PassBesideRelease() && transferTension && transferCompression && releaseTension &&
               releaseCompression;
    }
};
StrandDesignChecks JudgeStrandDesign(const CKordelDoc& doc, const PatternRelease& release);

/// The strand design's judgement of the pattern of the analysed design `doc`, as its growth judges
/// each pattern: the lines at the design's own f'ci and, only where every line beside the release
/// passes there (StrandDesignChecks::PassBesideRelease), the release (JudgePatternRelease, which
/// may analyse the design again and run the debonding design), its means applied to the lines.
struct PatternJudgement {
    StrandDesignChecks checks;
    std::optional<PatternRelease> release;  ///< nullopt where it was not judged
    /// Every status line passes: the pattern the strand design accepts.
    bool Pass() const { return release && checks.Pass(); }
};
PatternJudgement JudgePattern(CKordelDoc& doc);

/// Whether every status line of the strand design passes on the analysed design `doc` as its
/// growth judges it (JudgePattern): the pattern it accepts.
bool StrandDesignPasses(CKordelDoc& doc);

/// The outcome of the preliminary strand design: its status lines (JudgeStrandDesign); `found`
/// tells whether all passed.
std::string StrandDesignOutcome(const CKordelDoc& doc, const PatternRelease& release, bool& found);

/// Every release stress the report of the analysed design prints (PrintedReleaseStresses: the
/// release table and the stripping cases), both fibres, within the limits the report fails them
/// by (ReleaseStressMark): below the compression limit, above the tension limit, or between it
/// and the limit with bonded reinforcement where the design sizes that reinforcement (Astt) at
/// the top.
bool ReleasePassesEverywhere(const CKordelDoc& doc);

/// The whole message of a strand design on the analysed design it leaves: the outcome's status
/// lines, the head line of a solution whose release needs more than the design's f'ci saying
/// what it needs (the f'ci, debonding near the girder ends, or both), where no solution is found
/// and the growth ended short of the template's rows (`pastTemplate`,
/// StrandPatternGrowth::PastTemplate) that the pattern left is the last whose strands have their
/// places and what the next would break, where the release stresses fail the release strength
/// that would pass, or that none does and what debonding (Design... of Debonding Pattern and
/// Detensioning) finds or the stress it cannot mend, and every check the full analysis still
/// marks (MarkedChecksText). `found` as StrandDesignOutcome; `failing` tells whether the full
/// analysis still marks a failure. `release`, where given, is JudgePatternRelease of the design
/// as it stands, judged already.
std::string StrandDesignMessage(CKordelDoc& doc, bool& found, bool& failing,
                                const std::optional<std::string>& pastTemplate = std::nullopt,
                                const PatternRelease* release = nullptr);

// ---- The design tools' hold on the designs they take and make -----------------------------------

struct DesignSnapshot;

/// Why the proposal a design tool left on `doc`, fully analysed, cannot be kept: the first rule
/// between fields it breaks (DesignAgreementFault), else the refusal of its analysis
/// (GirderRefusal); nullopt where it agrees.
std::optional<std::string> DesignToolProposalFault(const CKordelDoc& doc);

/// Whether the proposal the design tool named `tool` left on `doc`, fully analysed, agrees with
/// the rules between fields and its analysis is a girder (GirderRefusal). Where it does not, the
/// design is put back as `before` holds it and analysed again, and a message gives the rule's
/// words or the refusal: a proposal the save would refuse, or whose numbers are no girder's, is
/// neither kept nor reported.
bool DesignToolProposalAgrees(CKordelDoc& doc, const DesignSnapshot& before, const char* tool);
/// DesignToolProposalAgrees showing nothing: the message it would show where the proposal
/// cannot be kept (the design then put back and analysed again), nullopt where it agrees.
std::optional<std::string> DesignToolProposalRefusal(CKordelDoc& doc, const DesignSnapshot& before,
                                                     const char* tool);

}  // namespace kordel
