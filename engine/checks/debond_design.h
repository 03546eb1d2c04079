// The preliminary end-debonding design: the release stresses judged as the report marks them
// wherever it prints them (engine/checks/release_stresses.h), and the order in which groups are
// debonded within the limits on debonded strands. How far from a girder end debonding may reach
// is the analysis's: half the girder length less the development length of debonded strands the
// report gives (Ld-debond).
#pragma once

#include <optional>
#include <string>

#include "document/model_limits.h"
#include "document/model_records.h"
#include "engine/checks/release_stresses.h"
#include "platform/host.h"

namespace kordel {

class CKordelDoc;

/// Why the debonding design cannot design the debonding of `doc`, in one message: its prestress
/// is entered as a jacking force, whose analysis takes no strand pattern and so no debonding (as
/// StrandDesignRefusal says for the strand design), or its girder is of several segments, whose
/// analysis takes no debonding. The design, the batch front's --design debond, the menu command
/// and the Design button of Debonding Pattern and Detensioning ask it before anything runs;
/// nullopt where the design can run.
std::optional<std::string> DebondDesignRefusal(const CKordelDoc& doc);

/// What the debonding design does with a design: whether it finds its pattern (a pattern whose
/// release stresses pass and that breaks no check that passed before it ran, none where none is
/// needed: what DesignDebonding returns), the message it shows with its icon, and, where it finds
/// none or does not run, why, in the words another tool's message quotes after a colon: the
/// release stress it could not relieve and what stopped it, the checks its pattern breaks, or why
/// it does not run.
struct DebondDesignOutcome {
    bool found = false;
    std::string message;
    platform::MsgIcon icon = platform::MsgIcon::Warning;
    std::string shortfall;  ///< empty where it found its pattern
};

/// Runs the debonding design on the analysed design `doc` and leaves its proposal, fully
/// analysed (the design as it was where it does not run or its proposal cannot be kept), showing
/// nothing: DesignDebonding shows the message; the strand design asks it whether the debonding it
/// would name delivers.
DebondDesignOutcome RunDebondingDesign(CKordelDoc& doc);

/// Release stress `c` of `d` as the debonding design's messages name it, with its value and the
/// limit it is beyond, in the design's units: "The release stress PS+Bm t at Lt (2.00 ft),
/// -0.254 ksi, is beyond its limit of -0.200 ksi" (a stripping case's "PS+Bm b of stripping case
/// B at Lift (9.00 ft)"; "The stress at post-tensioning" where tendons stress the girder with its
/// strands). The strand design's message names the stresses of a pattern that cannot be released
/// so too.
std::string CellText(const CKordelDoc& d, const PrintedReleaseStress& c);

/// How far from a girder end debonding may reach, and why, with the development length of
/// debonded strands `ldDebonded` (ft): "half the girder length, 20.50 ft, less the development
/// length of debonded strands (the report's Ld-debond), 14.22 ft".
std::string ReachText(const CKordelDoc& d, double ldDebonded);

/// The groups the design may debond, in the order it debonds them: the lowest at the girder end
/// first (the most eccentric, which relieve both fibres most), of equal elevation the pairs
/// before the single strand on the centreline (so that the pairs fill a limit the single strand
/// would leave one strand short of) and the later group first. A group is taken only while the
/// pattern of the groups taken, each debonded, breaks no rule of debonding as the strand summary
/// judges them (JudgeEndDebonding, document/strand_groups.h: the limits in all strands and in
/// every row, the exterior strands of each row bonded, the debonded strands symmetric), so that
/// every run of the order from its start keeps them; at least one strand stays bonded.
struct DebondOrder {
    int groups[kMaxStrandGroups] = {};  ///< group indices in debonding order
    int count = 0;                      ///< used entries of groups
    bool totalLimited = false;          ///< a group was left out for the limit on all strands
    bool rowLimited = false;            ///< a group was left out for the limit on its row
    bool exteriorKept = false;          ///< a group was left out as exterior strands of its row
    bool symmetryKept = false;          ///< a group was left out as debonding off the symmetry
};

/// The order for `count` groups whose rows at the girder end are the first `rowCount` of
/// `endRows`, under the limits `totalLimit` and `rowLimit` (percent of the debonded strands in
/// all strands and in a row's strands). A group whose end elevation matches no row is never
/// debonded: its row's share could not be checked.
// AASHTO LRFD 6th ed. Art. 5.11.4.3
DebondOrder DebondingOrder(const StrandGroup* groups, int count, const StrandPatternRow* endRows,
                           int rowCount, double totalLimit, double rowLimit);

}  // namespace kordel
