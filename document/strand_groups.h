// The strand-group builder: turns the row pattern of the pretensioning (straight strands and
// draped strands per template row, at the girder end and at the drape point) into strand groups
// of one strand on the centreline or a symmetric pair, taking each group's horizontal location
// from the strand template. BuildStrandGroups loads it and runs it for the document's
// RebuildStrandGroups, the design-file reader and the strand-pattern dialogs alike, and
// StrandsInGroups counts the strands of the groups for the reader and the analysis, so that a
// design's groups and strand count are the same whoever derives them.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "document/model_limits.h"
#include "document/model_records.h"

namespace kordel {

struct PrestressModel;
struct SectionModel;

/// A section's strand template [row][TemplateValue].
using StrandTemplate = double[kMaxPatternRows][kMaxPatternColumns];

/// The whole part of a count held as a double (NaN and negatives give 0 or less as their whole
/// part; values beyond any pattern are held at a million so that the cast stays defined).
int WholeCount(double v);

/// The strands of the first `rowCount` rows of a pattern, straight and draped, and their
/// centroid (in; 0 with no strands).
void CountPatternStrands(const StrandPatternRow* rows, int rowCount, int& count, double& centroid);

/// The pattern a new strand template of `rowCount` rows starts with: one straight strand in its
/// lowest row that has a position (the bottom row, unless a section of an older library file
/// left that row without positions; none in a template of no positions), and every row of the
/// end and drape-point patterns (all kMaxPatternRows of each) at the elevation of its template
/// row, its straight and draped strands alike.
void PatternOfOneStrand(const StrandTemplate& strandTemplate, int rowCount,
                        StrandPatternRow* endRows, StrandPatternRow* drapeRows);

/// The locations of a template row laid in the exterior layout: `pairs` locations inward from
/// `webLocation` at `pitch` (webLocation, webLocation - pitch, ...), into locations[0] on, as
/// far as the centreline: a location at or past it holds no pair of its own (a pair at -x is the
/// pair at +x), and no template takes a location below 0. Any unit. Returns the number laid;
/// the slots past them are left as they are.
int LayLocationsInward(double webLocation, double pitch, int pairs, double* locations);

/// Elevations of a strand group and a pattern row closer than this are the same row, in: a
/// metric design's elevations come back from metres with a last-digit difference.
inline constexpr double kRowElevationTolerance = 1.0e-3;

/// The pattern row with the largest share of its strands debonded at the girder ends.
struct DebondedRow {
    double strands = 0.0;  ///< end-debonded strands of the row
    double percent = 0.0;  ///< of all the row's strands, straight and draped; 0 for none
};

/// The worst row of `endRows` (the end pattern, `rowCount` rows in order): the end-debonded
/// strands (End > 0) of the groups at the row's elevation at the girder end, summed, and their
/// share of the row's strands; the row of the largest share, of equal shares the one with more
/// debonded strands, then the first. Mid debonding does not count.
// AASHTO LRFD 6th ed. Art. 5.11.4.3 (the limit of debonded strands in any horizontal row)
DebondedRow WorstDebondedRow(const StrandGroup* groups, int groupCount,
                             const StrandPatternRow* endRows, int rowCount);

/// The rules of the debonding article a pattern's end debonding may break, as bits of
/// EndDebonding::broken.
enum DebondRule : int {
    kDebondRuleTotal = 1,      ///< more of all strands debonded than the limit
    kDebondRuleRow = 2,        ///< more of a row's strands debonded than the limit
    kDebondRuleExterior = 4,   ///< an exterior strand of a row debonded
    kDebondRuleSymmetric = 8,  ///< debonded strands not symmetric about the centreline
};

/// The end debonding of a pattern judged by every rule of the debonding article the program
/// holds a design to.
struct EndDebonding {
    double strands = 0.0;      ///< strands debonded at the girder ends
    double percent = 0.0;      ///< their share of all strands, percent; 0 with no strands
    DebondedRow worstRow;      ///< the row of the largest debonded share (WorstDebondedRow)
    double exterior = 0.0;     ///< debonded strands that stand outermost in their row
    double unsymmetric = 0.0;  ///< debonded strands with no strand debonded alike opposite
    int broken = 0;            ///< the rules broken [DebondRule bits]
};

/// Judges the end debonding (End > 0) of the first `groupCount` groups, whose rows at the girder
/// end are the first `rowCount` of `endRows`, under the limits `totalLimit` and `rowLimit`
/// (percent of all strands and of a row's strands; a share at its limit passes). Every row is
/// judged, not only the worst one printed. The exterior strands of a row are its strands
/// farthest from the centreline (a single strand alone in its row among them); of a row holding
/// a pair with no place across the girder given (location 0, of the layouts before the template
/// had locations) they cannot be told, and the row is not judged by that rule. A group whose end
/// elevation matches no row is in no row. A debonded strand is symmetric where a strand of its
/// group (a pair), or of a group at the same elevation, stands opposite it across the centreline
/// debonded over the same length; a single strand on the centreline is its own. Mid debonding is
/// not judged.
///
/// The rules are those of LRFD 5.11.4.3 (5.11.4.3 in every LRFD edition the program takes),
/// held under the Standard Specifications as well: those set no rule of debonding of their own
/// (Art. 9.28.3 only doubles the development length of a debonded strand), and the program holds
/// a design of either code to the same limits and to bonded exterior strands, whose bond at the
/// girder end holds the edges of the end zone against splitting.
// AASHTO LRFD 6th ed. Art. 5.11.4.3; AASHTO Standard Specifications 17th ed. Art. 9.28.3
EndDebonding JudgeEndDebonding(const StrandGroup* groups, int groupCount,
                               const StrandPatternRow* endRows, int rowCount, double totalLimit,
                               double rowLimit);

/// Index of m_anUnplaced.
enum UnplacedKind : int { kUnplacedStraight = 0, kUnplacedDraped = 1 };

class StrandGroups {
  public:
    StrandGroups() = default;
    virtual ~StrandGroups() = default;

    /// Builds m_aGroups from the patterns and the template: group 0 from the lowest straight
    /// strands (or, with none, the lowest draped ones), the draped groups from the top row down
    /// when m_nPatternType is 2, then the straight groups from the top row down. Stops at
    /// kMaxStrandGroups groups and sets m_bGroupLimitReached.
    ///
    /// No two strands share a place: a pair takes a location of its own row's template, a single
    /// strand stands on the centreline, and neither where a group built before stands at the
    /// same elevation at the girder end. Strands that find no such place are left out and
    /// counted in m_anUnplaced.
    void Build();

    /// The next free location of working row `row` for a group of `strands` strands: 0 for a single
    /// strand; otherwise the first non-zero location, which is used up. 0 when none is left.
    /// `layout` is not read.
    double TakeNextLocation(int row, int layout, double strands);
    /// The last location of the run of non-zero locations from the row's first column, used up.
    /// `layout` is not read.
    double TakeLastLocation(int row, int layout);
    /// Reserves the draped positions of every used row whose straight-strand elevation at the
    /// girder end lies from `yLow` to `yHigh` (in; every row by default): the first (draped
    /// positions / 2, rounded) locations of the working row are used up.
    void ClearDrapedLocations(double yLow = -std::numeric_limits<double>::infinity(),
                              double yHigh = std::numeric_limits<double>::infinity());

    // ---- Outputs --------------------------------------------------------------------------------
    int m_bHasDraped = 0;  ///< 1 when the draped pass made at least one group
    /// Strands of the top straight row when its fraction differs from m_dPullFraction, else 0.
    int m_nTopPullStrandCount = 0;
    int m_nGroupCount = 0;  ///< groups built, at most kMaxStrandGroups
    /// 1 when the pattern needs more than kMaxStrandGroups groups; the strands that found no
    /// group are counted in m_nStrandsLeftOut.
    int m_bGroupLimitReached = 0;
    int m_nStrandsLeftOut = 0;  ///< strands left out at the group limit
    /// Strands of end row r that found no free place in the template, left out of the groups:
    /// [r][kUnplacedStraight], [r][kUnplacedDraped].
    int m_anUnplaced[kMaxPatternRows][2] = {};
    int m_nStrandsUnplaced = 0;                    ///< all strands of m_anUnplaced
    StrandGroup m_aGroups[kMaxStrandGroups] = {};  ///< the groups [StrandGroupValue]

    // ---- Inputs ---------------------------------------------------------------------------------
    double m_dPullFraction = 0;     ///< pull fraction of every group but the top straight row's
    double m_dTopPullFraction = 0;  ///< pull fraction of the top straight row
    int m_nRowCount = 0;            ///< used template rows, at most kMaxPatternRows
    int m_nColumnCount = 0;         ///< horizontal locations per template row, at most 27
    int m_nTemplateLayout = kChoiceNotSet;  ///< layout code, handed to the location pickers
    int m_nPatternType =
        kChoiceNotSet;  ///< 2 draped (adds the draped pass), otherwise straight only
    StrandPatternRow m_aEndRows[kMaxPatternRows] = {};    ///< the pattern at the girder end
    StrandPatternRow m_aDrapeRows[kMaxPatternRows] = {};  ///< the pattern at the drape point
    /// The section's strand template [row][TemplateValue].
    double m_adTemplate[kMaxPatternRows][kMaxPatternColumns] = {};
    /// Working copy of the template; locations are set to 0 as groups take them.
    double m_adTemplateWork[kMaxPatternRows][kMaxPatternColumns] = {};

  private:
    /// Gives `g` (its strands and elevations set) the location of its strands in working row
    /// `row`: the centreline for a single strand, else the first free location of the row
    /// (`outermost`: the last of the row's leading run), used up, where no group built before
    /// stands at the same place. False, with nothing used up, when there is none.
    bool Locate(StrandGroup& g, int row, bool outermost);
    /// True when a strand at `location` of a group at the end elevation of `g` would stand where
    /// a strand of a group built before stands at the girder end.
    bool Occupied(const StrandGroup& g, double location) const;
    /// Adds `g` when Locate finds it a place (true); otherwise counts its strands in
    /// m_anUnplaced, and with a pair also the pairs of the `left` strands of its row and kind.
    bool Add(StrandGroup& g, int row, UnplacedKind kind, int& left);
    /// True when another group fits; otherwise the row's `left` strands are counted as left out
    /// and `left` becomes 0.
    bool HasRoomFor(int& left);
    int UsedRows() const;
    int UsedColumns() const;
};

/// The strands of the first `groupCount` groups (held to the group table): the whole part of
/// each group's count, summed. The strands the analysis prestresses with and the strand count
/// the reader, the strand summary and the reports take.
int StrandsInGroups(const StrandGroup* groups, int groupCount);

/// What the group builder builds from beside the patterns and the template.
struct GroupLayout {
    double pullFraction = 0;     ///< pull fraction of every group but the top straight row's
    double topPullFraction = 0;  ///< pull fraction of the top straight row
    int rowCount = 0;            ///< template rows in use
    int columnCount = 0;         ///< horizontal locations per template row
    int templateLayout = 0;      ///< layout code of the template's locations
    int patternType = 0;         ///< kPatternDraped adds the draped pass
};

/// The layout of a design's groups: its pull fractions and pattern type, its template's rows,
/// columns and layout.
GroupLayout GroupLayoutOf(const SectionModel& section, const PrestressModel& p);

/// Loads `work` with `layout`, the pattern at the girder end and at the drape point
/// (kMaxPatternRows rows each) and the strand template, in inches, and builds it: what it held
/// before makes no difference.
void BuildStrandGroups(StrandGroups& work, const GroupLayout& layout,
                       const StrandPatternRow* endRows, const StrandPatternRow* drapeRows,
                       const StrandTemplate& strandTemplate);
/// The strand groups of a pattern: a new builder loaded and built as above. Its outputs hold the
/// groups and what it left out; a caller may change an input and Build again.
std::unique_ptr<StrandGroups> BuildStrandGroups(const GroupLayout& layout,
                                                const StrandPatternRow* endRows,
                                                const StrandPatternRow* drapeRows,
                                                const StrandTemplate& strandTemplate);
/// The strand groups of a design's pattern, on its section's template.
std::unique_ptr<StrandGroups> BuildStrandGroups(const SectionModel& section,
                                                const PrestressModel& p);

/// The first level (from the bottom) with strands that `b` left without a place, as sentences
/// for the user that say they are left out of the analysis; empty when every strand of the
/// pattern has its place.
std::string UnplacedStrandsText(const StrandGroups& b);

}  // namespace kordel
