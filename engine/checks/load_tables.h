// Load-table generation: the open design set to each girder spacing and span of a range, its
// strands designed by the load-table strand design, and the designs that fall within the
// limits of release strength and strand count kept as the rows of one table per spacing. The
// design is put back exactly as it was afterwards.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/girder_length_fit.h"
#include "document/load_tables.h"
#include "document/model_limits.h"

namespace kordel {

class CKordelDoc;
struct DesignInputs;
struct MarkedCheck;
struct OptionsModel;
struct SectionModel;

/// What a generation is asked for (US units: ft, in, ksi).
struct LoadTableRequest {
    double spacing[kLoadTableSpacingSlots] = {};  ///< girder spacings 1 to 4, ft; <= 0 unused
    double slab[kLoadTableSpacingSlots] = {};     ///< slab thickness with each spacing, in
    double spanMin = 0;                           ///< ft
    double spanMax = 0;                           ///< ft
    double spanInc = 0;                           ///< ft
    double fciMin = 0;                            ///< ksi
    double fciMax = 0;                            ///< ksi
    int strandsMin = 0;
    int strandsMax = 0;
    LoadTableChecks checks;  ///< the checks the strand design makes ("Modes to Chk")
};

/// The checks ticked under "Modes to Chk" of the load-table settings (m_anLoadTableModes).
LoadTableChecks LoadTableChecksOf(const OptionsModel& doc);
/// The request of the load-table settings of a design (or of the defaults).
LoadTableRequest LoadTableRequestOf(const OptionsModel& doc);

/// The spans that the range of `request` walks: min, min + inc, ... while not above max, by
/// repeated addition; stops counting at kMaxLoadTableRows + 1. 0 when the increment is not
/// positive.
int LoadTableSpanCount(const LoadTableRequest& request);

/// The setting of a request a refusal is about.
enum class LoadTableSetting { Numbers, Checks, SpanMin, SpanInc };
/// Why the range of `request` cannot be walked, for the user, and the setting to mend; nullopt
/// when it can: a number in every field, a check ticked, spans from above 0 by an increment
/// above 0, at most 100 of them. (A longest span below the shortest walks no span.)
struct LoadTableSettingsFault {
    std::string why;
    LoadTableSetting setting;
};
std::optional<LoadTableSettingsFault> LoadTableSettingsError(const LoadTableRequest& request);

/// Why `request` cannot be generated on `doc`, for the user; empty when it can: the settings
/// (LoadTableSettingsError), a design whose strands the strand design cannot grow
/// (StrandDesignRefusal: a force entry among them), then what the design must have, a bearing pad
/// the tables' girders hold under their ends (kLoadTableGirderPastSpanFt, which no spacing or slab
/// changes: the refusal names the pad and Bridge Section Geometry), spacings that give no more
/// girders across the bridge width than a cross-section holds, and spacings and slabs whose
/// design breaks
/// none of the rules between fields (agreement_rules.h) on the design's own span: girders side by
/// side, a deck thicker than its wearing surface and deep enough for a negative haunch, de
/// within the new overhang, the user's effective width within the new deck width, ...
std::string LoadTableRequestError(const CKordelDoc& doc, const LoadTableRequest& request);

/// Why the design that a load-table case makes of `design` (span `L`, spacing `s` in ft, slab
/// `slab` in, with the new strand pattern's strands all bonded) breaks a rule: what lies along
/// the girder that cannot follow the span, else the first rule between fields it breaks, in the
/// rules' words; nullopt when it agrees. The tables hold every case to it before designing it,
/// and Set as Current Design every row.
std::optional<std::string> LoadTableCaseFault(const DesignInputs& design, double L, double s,
                                              double slab);

/// Girders across the bridge width `width` at spacing `s` (ft), and the overhang that leaves.
/// More girders than a cross-section holds count as kMaxBeams + 1 (LoadTableRequestError refuses
/// such a spacing).
int LoadTableGirderCount(double width, double s);
double LoadTableOverhang(double width, double s);

/// Sets girder spacing `s` (ft) and slab `slab` (in) into the design: the girder count and
/// overhang across the bridge width, and the deck width and thickness of a composite deck (a
/// girder without one, or a decked bulb-tee, keeps its own).
void SetLoadTableSpacing(CKordelDoc& doc, double s, double slab);
/// The deck a load-table row's design holds with slab `slab` (in) asked for, as its analysis
/// takes it: the slab on a girder with a composite deck, a decked bulb-tee's own top flange, and
/// none (0) on a girder without a deck.
double LoadTableSlab(const ProjectModel& project, const SectionModel& section, double slab);
/// How much longer than its span every load-table girder is, ft: it reaches half of it, 6 in,
/// past each bearing.
inline constexpr double kLoadTableGirderPastSpanFt = 1.0;

/// Sets a simple span of `L` ft, the girder 1 ft longer and released on its ends, and fits what
/// follows the girder length to the new length (FollowGirderLength, as every command that
/// changes the length does); returns the notes of the inputs that could not follow.
std::vector<LayoutFitNote> SetLoadTableSpan(CKordelDoc& doc, double L);

/// What the full analysis of a load-table row's design marks, sorted for the tables.
struct LoadTableRowMarks {
    /// The first mark that takes the row out, named as the report names it without its value:
    /// a release stress, or a final stress or flexural strength when the tables check it, or a
    /// mark of any check the tables know nothing of.
    std::string failing;
    bool fails = false;        ///< a mark takes the row out
    bool release = false;      ///< the first such mark is a release stress
    bool bondedSteel = false;  ///< a release tension is carried by the bonded steel (Astt)
    int other = 0;  ///< marks of checks the strands do not govern (kLoadTableOther... bits)

    bool Passes() const { return !fails; }
};

/// Sorts the marks of the full report of a row's design (MarkedChecks) for a table generated on
/// `checks`: the stirrups for vertical shear, the interface shear, the longitudinal reinforcement
/// for shear and the live-load deflection are other checks; a final stress the tables do not check
/// ("Stress" not ticked), or a flexural strength ("Strength" not ticked), is passed over.
LoadTableRowMarks SortLoadTableMarks(const std::vector<MarkedCheck>& marks, LoadTableChecks checks);

/// Told the spacing (ft) and span (ft) about to be designed.
using LoadTableProgress = std::function<void(double spacing, double span)>;

/// Generates the tables of `request` on `doc` (which must pass LoadTableRequestError), every
/// case designed on the request's checks (kept with the tables) at the design's own f'ci, from
/// the design's own prestressing and reinforcement fitted to its span as ApplyLoadTableCase
/// fits them; a row's f'ci is then the least within the request's f'ci limits (and not above
/// f'c) at which the full report of that pattern marks none of the checks of a row
/// (SortLoadTableMarks), and every number of the row is the analysis at that f'ci (a case no f'ci
/// within the limits admits gives no row, nor one whose design breaks a rule or whose analysis
/// there is no girder's: DesignToolProposalFault). Where no f'ci within the limits releases the
/// pattern grown at the design's own f'ci, the case is designed again at the highest f'ci of the
/// limits (GrowAgainAt), and its f'ci settled alike: a row found so keeps the f'ci its pattern was
/// grown at (LoadTable::m_adGrowthFci); where that pattern is not released either, the case keeps
/// the release as its reason, else it gives the reason of that pattern. A span that gives no row
/// is kept in its table's left-out spans with why and the check that stopped it; once a span has
/// no strand pattern because a check at mid-span fails with all the strands the template takes
/// (each in a place of its own within the girder), the longer ones of its table, which would fail
/// it too, are not designed.
/// Then puts every input of the design back as it was and analyses it again. `progress` (may be
/// empty) hears of every case before it is designed; the host is told of every span of the
/// range at each spacing as it comes to it ("span 5 of 48", with the part of them done:
/// platform::ReportProgress).
LoadTableSet GenerateLoadTables(CKordelDoc& doc, const LoadTableRequest& request,
                                const LoadTableProgress& progress = {});

/// Makes row `r` of table `t` of `set` the design: its span, spacing and slab, its strand pattern
/// designed as the table did (on the checks the tables were grown with and at the f'ci the row's
/// pattern was grown at, so it gets the row's strands), and the row's release strength. Analyses it
/// and tells the outcome in a message: the status of the preliminary strand design, every check the
/// full analysis still marks, and the inputs laid out along the girder that could not follow its
/// new length. A row whose span what lies along the girder cannot follow (the stirrup zones kept
/// from its ends, a bar, a handling support; not the debonding, which the new pattern replaces, nor
/// a drape point, which goes to mid-span) is refused with a message naming each, as Geometry
/// refuses that length; so is a row whose design breaks a rule or whose analysis is no girder's
/// (DesignToolProposalFault), the design put back as it was and analysed again. A refused row, or a
/// table or row that does not exist, changes nothing: false.
bool ApplyLoadTableCase(CKordelDoc& doc, const LoadTableSet& set, int t, int r);

}  // namespace kordel
