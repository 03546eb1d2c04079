// The load tables: for each girder spacing, the strand count (and the release strength, camber,
// mid-span stresses and moments) that the load-table strand design finds over a range of spans.
// The document keeps the last tables generated while it is open; they are not stored.
#pragma once

#include <string>

namespace kordel {

/// Rows of one load table; entry 0 of every row array is unused.
inline constexpr int kMaxLoadTableRows = 100;
inline constexpr int kLoadTableRowSlots = kMaxLoadTableRows + 1;
/// Load tables at once (one per girder spacing); entry 0 of a table array is unused.
inline constexpr int kMaxLoadTables = 4;
inline constexpr int kLoadTableSlots = kMaxLoadTables + 1;

/// Governing modes of a load-table row: the check that set the strand count.
inline constexpr int kLoadTableModeStressGoverned = 1;
inline constexpr int kLoadTableModeStrengthGoverned = 2;
inline constexpr int kLoadTableModeSagGoverned = 3;

/// The checks the load-table strand design makes ("Modes to Chk"): the pattern grows until
/// every check asked for passes, and a row must pass those checks wherever the full analysis
/// marks them, with the release stresses. At least one is asked for in a generation.
struct LoadTableChecks {
    bool stress = true;    ///< final stresses (grown on tension and compression at mid-span)
    bool strength = true;  ///< flexural strength (grown on Mr / Mu >= 1 over the girder)

    bool Both() const { return stress && strength; }
    bool Any() const { return stress || strength; }
    bool operator==(const LoadTableChecks&) const = default;
};
/// Stress and strength: the load-table design as the default settings ask for it.
inline constexpr LoadTableChecks kLoadTableBothChecks{true, true};

/// Why a span of the range has no row in its table (LoadTable::m_anLeftOutWhy).
inline constexpr int kLoadTableLeftFciBelowMin = 1;  ///< its f'ci is below the table's least
/// No f'ci up to the table's most releases the span's pattern, grown at the design's own f'ci or
/// at that most.
inline constexpr int kLoadTableLeftFciAboveMax = 2;
inline constexpr int kLoadTableLeftStrandsBelowMin = 3;  ///< fewer strands than the least
inline constexpr int kLoadTableLeftStrandsAboveMax = 4;  ///< more strands than the most
inline constexpr int kLoadTableLeftNoPattern = 5;        ///< no strand pattern passes the checks
/// Not designed: a shorter span of the table had no strand pattern, so no longer one is tried.
inline constexpr int kLoadTableLeftNotDesigned = 6;
/// No f'ci up to the girder's f'c (below the table's most) passes, as kLoadTableLeftFciAboveMax.
inline constexpr int kLoadTableLeftFciAboveFc = 7;
/// The release stresses pass, but the full analysis marks another check of the row at every
/// f'ci tried within the limits.
inline constexpr int kLoadTableLeftMarked = 8;
/// The design the span makes breaks a rule between fields (what lies along the girder cannot
/// follow the span, a bearing pad longer than the girder's end, ...), or its analysis is no
/// girder's (GirderRefusal, engine/checks/girder_invariants.h): the rule's words, or the
/// refusal's, are the check.
inline constexpr int kLoadTableLeftBreaksRule = 9;
/// No strand pattern passes the checks: the growth stopped before strands that would have no
/// place of their own within the girder (draped strands of a level whose drape-point elevation
/// was never set), a check failing. The check says which, with how many strands, and why no more
/// were added ("final tension at mid-span with 58 strands; more need drape-point elevations at
/// levels 16 to 35").
inline constexpr int kLoadTableLeftNoPlaces = 10;

/// Checks the strands do not govern that the full analysis of a row still marks
/// (LoadTable::m_anOtherMarks, bits): the row stands, and the tables say so.
inline constexpr int kLoadTableOtherStirrups = 1;      ///< stirrups for vertical shear
inline constexpr int kLoadTableOtherLongitudinal = 2;  ///< longitudinal reinforcement for shear
/// the interface shear: a resistance required past the largest the girder's top develops
inline constexpr int kLoadTableOtherInterface = 4;
inline constexpr int kLoadTableOtherDeflection = 8;  ///< live-load deflection

/// One load table: one girder spacing over the span range, rows 1 to m_nRows.
struct LoadTable {
    double m_dSpacing = 0;      ///< girder spacing, ft
    int m_nGirders = 0;         ///< girders that the spacing gives across the bridge width
    double m_dSlab = 0;         ///< slab thickness used with the spacing, in
    double m_dSlabLoad = 0;     ///< deck weight per girder after the last design, klf
    double m_dWearingLoad = 0;  ///< wearing surface load per girder, klf
    double m_dBarrierLoad = 0;  ///< barrier load per girder, klf
    int m_nRows = 0;            ///< rows stored, 0 to kMaxLoadTableRows
    double m_adSpan[kLoadTableRowSlots] = {};    ///< design span, ft
    int m_anStrands[kLoadTableRowSlots] = {};    ///< strands of the designed pattern
    double m_adCamber[kLoadTableRowSlots] = {};  ///< long-term camber at mid-span, in
    /// Release strength required, ksi: the least, in steps of 0.001 ksi, at which the full
    /// analysis of the row's design marks none of the release stresses and none of the checks
    /// the tables were generated on, at any station.
    double m_adFci[kLoadTableRowSlots] = {};
    double m_adFbMid[kLoadTableRowSlots] = {};  ///< final bottom stress at mid-span, ksi
    double m_adFtMid[kLoadTableRowSlots] = {};  ///< final top stress at mid-span, ksi
    double m_adMuMid[kLoadTableRowSlots] = {};  ///< factored moment at mid-span, kip-ft
    double m_adMrMid[kLoadTableRowSlots] = {};  ///< flexural resistance at mid-span, kip-ft
    int m_anMode[kLoadTableRowSlots] = {};      ///< governing mode (kLoadTableMode...Governed)
    int m_anOverReinforced[kLoadTableRowSlots] = {};  ///< 1: over-reinforced at mid-span
    /// The f'ci the row's strand pattern was grown at, ksi: the design's own when the tables were
    /// made, or, where no f'ci up to the table's highest (or f'c, if lower) releases the pattern
    /// grown there, that highest, in steps of 0.001 ksi. Set as Current Design grows it there.
    double m_adGrowthFci[kLoadTableRowSlots] = {};
    /// 1: a release tension beyond the limit without bonded reinforcement, carried by the bonded
    /// reinforcement (Astt) the full report sizes.
    int m_anBondedSteel[kLoadTableRowSlots] = {};
    /// Checks the strands do not govern that the full analysis still marks (kLoadTableOther...).
    int m_anOtherMarks[kLoadTableRowSlots] = {};
    /// The spans of the range that have no row, in the order walked: entries 1 to m_nLeftOut.
    int m_nLeftOut = 0;
    double m_adLeftOutSpan[kLoadTableRowSlots] = {};  ///< span, ft
    int m_anLeftOutWhy[kLoadTableRowSlots] = {};      ///< why (kLoadTableLeft...)
    /// The check that stopped the span, as the full report names it without its value ("STRESS
    /// COMBOS @ FINAL: P+Pm b at Lt"), of kLoadTableLeftNoPlaces with the strands and why no more
    /// were added; empty when the reason is a limit of the table.
    std::string m_asLeftOutCheck[kLoadTableRowSlots];
};

/// The limits a row had to fall within, as the generation was asked for them.
struct LoadTableLimits {
    double fciMin = 0;  ///< ksi
    double fciMax = 0;  ///< ksi
    int strandsMin = 0;
    int strandsMax = 0;
    double fc = 0;  ///< the girder's f'c, ksi: no row's f'ci exceeds it
};

/// The tables of one generation: tables 1 to m_nTables, in the order of their spacings.
struct LoadTableSet {
    int m_nTables = 0;
    LoadTableChecks m_checks;  ///< the checks every row was designed with
    LoadTableLimits m_limits;  ///< the limits of f'ci and strands the rows were kept within
    LoadTable m_aTables[kLoadTableSlots] = {};
};

}  // namespace kordel
