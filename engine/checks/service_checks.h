// The service checks the reports mark, each judged once: the concrete stresses of the tables at
// release and final, every value with its limits, its mark and its column, and the tendon
// stresses against theirs. The long form prints these marks; the short form prints the rows it
// holds with them and names each other row the long form marks; the girder summary counts them
// and marks the values it restates. None of them reads a report to learn a mark.
#pragma once

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "document/results_stations.h"

namespace kordel {

class CKordelDoc;

// ---- The marks of a stress (ksi, compression positive) --------------------------------------

/// Mark of stress `v` against the open range tension < v < compression: ' ' inside, else '*'.
/// A value that is not a number is outside every range.
constexpr char RangeMark(double v, double tension, double compression) {
    return tension < v && v < compression ? ' ' : '*';
}

/// Mark of stress `v` against a compression limit only: ' ' below it, else '*'.
constexpr char CompressionMark(double v, double compression) {
    return v < compression ? ' ' : '*';
}

/// Mark of stress `v` against an open range with a rupture stress (the tension limit with bonded
/// reinforcement): a value outside the range is '#' below the rupture stress, else '*'.
constexpr char RuptureMark(double v, double tension, double compression, double rupture) {
    if (tension < v && v < compression) return ' ';
    return v < rupture ? '#' : '*';
}

/// How far stress `v` lies beyond the limit it breaks (ksi, positive beyond it); infinite for a
/// value that is not a number, which breaks every limit. Checks without a tension limit pass
/// -infinity for it.
inline double StressExcess(double v, double tension, double compression) {
    if (std::isnan(v)) return std::numeric_limits<double>::infinity();
    return std::fmax(v - compression, tension - v);
}

// ---- The service stress tables ------------------------------------------------------------

/// The marked rows of the service stress tables, in the long form's order: the total stresses of
/// the release table (at post-tensioning for a post-tensioned girder with tendons), then those of
/// the final combinations: prestress and permanent loads ("P+Pm"), a continuous girder's negative
/// envelope (half of them with the live load, bottom; all loads, top and bottom), then the
/// positive envelope (half with the live load, top; all loads, top and bottom).
enum StressCheckRow : int {
    kRowReleaseTop = 0,
    kRowReleaseBottom,
    kRowPermanentTop,
    kRowPermanentBottom,
    kRowHalfNegativeBottom,
    kRowAllNegativeTop,
    kRowAllNegativeBottom,
    kRowHalfPositiveTop,
    kRowAllPositiveTop,
    kRowAllPositiveBottom,
};
inline constexpr int kStressCheckRowCount = 10;

/// One stress of a marked row as the row judges it.
struct JudgedStress {
    double stress = 0;  ///< ksi
    /// '*' outside the row's limits, '#' a release tension beyond even the limit with bonded
    /// reinforcement, ' ' within them: the long form's mark, whatever Show Asterisks says.
    char mark = ' ';
    /// A release tension of the top fibre beyond the limit without bonded reinforcement, within
    /// the limit with it, where the analysis sizes that reinforcement (Astt): marked '*' as a
    /// reminder to provide the steel, not a failure.
    bool bondedSteel = false;
    bool Failing() const { return mark != ' ' && !bondedSteel; }
};

/// One marked row over the columns of its table.
struct StressRowJudgement {
    bool judged = false;      ///< the design has the row (a continuous girder's envelopes)
    bool inLongForm = false;  ///< the long form prints it (StrippingTableHoldsRelease aside)
    int combination = 0;      ///< ServiceCombination
    int fibre = 0;            ///< ServiceStressEntry: kServiceTop or kServiceBottom
    double tension = 0;       ///< ksi, negative; -infinity where the row checks no tension
    double compression = 0;   ///< ksi
    double withSteel = 0;     ///< release: the tension limit with bonded reinforcement, ksi
    int failing = 0;          ///< stresses marked failing
    int bondedSteel = 0;      ///< stresses marked as a reminder of bonded reinforcement
    int worst = -1;           ///< column of the failing stress farthest beyond its limit
    JudgedStress cell[std::size(StressColumns{}.column)];  ///< in the order of its columns
};

/// The marked rows of the service stress tables of an analysed design.
struct ServiceStressJudgement {
    StressColumns releaseColumns;  ///< ReleaseTableColumns
    StressColumns finalColumns;    ///< StressColumnsAt
    StressRowJudgement row[kStressCheckRowCount];

    const StressColumns& ColumnsOf(int r) const {
        return r <= kRowReleaseBottom ? releaseColumns : finalColumns;
    }
    /// The stress of row `r` in the column of station `station`; null where the row is not
    /// judged or has no such column.
    const JudgedStress* At(int r, int station) const;
    /// The stresses the long form's tables mark failing, of every row it prints.
    int Failing() const;
    /// The stresses they mark as reminders of bonded reinforcement.
    int BondedSteel() const;
};

/// Every marked stress of the service stress tables of the analysed design `d`.
// AASHTO LRFD 6th ed. Art. 5.9.4.1 (release, Table 5.9.4.1.2-1), Art. 5.9.4.2 (final);
// AASHTO Standard Specifications 17th ed. Art. 9.15.2
ServiceStressJudgement JudgeServiceStresses(const CKordelDoc& d);

// ---- Tendon stresses ------------------------------------------------------------------------

/// The places of the tendon stress check, in the order the reports print them.
enum TendonCheckPlace : int {
    kTendonBeforeSeating = 0,
    kTendonLeftAnchorage,
    kTendonLeftAnchorZoneEnd,
    kTendonRightAnchorage,
    kTendonRightAnchorZoneEnd,
    kTendonAtFinal,
};
inline constexpr int kTendonCheckPlaceCount = 6;

/// One tendon stress against its limit.
struct JudgedTendonStress {
    bool judged = false;  ///< the reports print it (before seating: a pull given of fpy or fpu)
    double stress = 0;    ///< ksi
    double limit = 0;     ///< ksi
    bool past = false;    ///< TendonStressPastLimit: marked '*'
};

/// The tendon stress check of a post-tensioned design whose tendon losses are computed.
struct TendonStressJudgement {
    bool checked = false;  ///< the design has the check (tendons, their losses computed)
    JudgedTendonStress place[kTendonCheckPlaceCount];
    int Judged() const;
    int Marked() const;
};

/// The tendon stress check of the analysed design `d`.
// AASHTO LRFD 6th ed. Art. 5.9.3, Table 5.9.3-1 (post-tensioning)
TendonStressJudgement JudgeTendonStresses(const CKordelDoc& d);

// ---- Live-load deflection ------------------------------------------------------------------

/// The live-load deflection at mid-span of one vehicle against the design's limit.
struct JudgedDeflection {
    bool judged = false;     ///< an LRFD design, the vehicle included
    const char* label = "";  ///< "Vehicle1" or "Vehicle2"
    std::string name;        ///< the vehicle's name
    double truck = 0;        ///< |truck deflection|, in
    double lane25 = 0;       ///< |lane deflection| + 25 % of the truck's, in
    double controlling = 0;  ///< the larger, in
    double ratio = 0;        ///< span / controlling; 9999 for no deflection
    double limit = 0;        ///< the limit ratio (span / deflection at least)
    bool fails = false;      ///< ratio below the limit: "NG"
};

/// The live-load deflection check of the analysed design `d`, for Vehicle 1 and Vehicle 2 (the
/// second without the lowboy check); none under the Standard Specifications.
// AASHTO LRFD 6th ed. Art. 2.5.2.6.2, Art. 3.6.1.3.2
struct LiveLoadDeflectionJudgement {
    JudgedDeflection vehicle[2];
};
LiveLoadDeflectionJudgement JudgeLiveLoadDeflection(const CKordelDoc& d);

}  // namespace kordel
