// Analysis stations, the values derived with them, and the model values the decked bulb-tee
// adjustment saves while the analysis runs.
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

#include "document/model_limits.h"

namespace kordel {

/// Indices of m_adStationX with a meaning of their own. Stations 0 to 100 are the hundredth
/// points of the design span (0 and 100 the bearing centrelines, 50 midspan); every per-station
/// array of the engine is indexed the same way.
enum AnalysisStation : int {
    kStationLeftBearing = 0,         ///< centreline of the left bearing
    kStationTenth = 10,              ///< first tenth point
    kStationMidspan = 50,            ///< midspan
    kStationNinetieth = 90,          ///< last tenth point before the right bearing
    kStationRightBearing = 100,      ///< centreline of the right bearing
    kStationLeftBearingFace = 101,   ///< face of the left bearing pad
    kStationLeftTransfer = 102,      ///< end of the strand transfer length at the left end
    kStationLeftCritical = 103,      ///< critical section for shear near the left bearing
    kStationLeftDrape = 104,         ///< left drape (hold-down) point
    kStationRightDrape = 105,        ///< right drape point
    kStationRightCritical = 106,     ///< critical section for shear near the right bearing
    kStationRightTransfer = 107,     ///< end of the transfer length at the right end
    kStationRightBearingFace = 108,  ///< face of the right bearing pad
    kStationLeftLift = 109,          ///< left lifting point
    kStationRightLift = 110,         ///< right lifting point
    kStationLeftShip = 111,          ///< left shipping support
    kStationRightShip = 112,         ///< right shipping support
    kStationFixed1 = 113,            ///< fixed station at 0.1 ft
    kStationFixed2 = 114,            ///< fixed station at 0.1 ft
    /// The girder's supports at release where it overhangs them (OverhangsReleaseSupports), the
    /// release check's columns there; on a girder released on its ends, with the fixed stations
    /// at 0.1 ft, where no table prints them.
    kStationLeftRelease = 115,
    kStationRightRelease = 116,
};
inline constexpr int kHundredthStations = 101;  ///< stations 0 to 100

/// Positions along the girder (ft) closer together than this are one point. The stations and the
/// points they are matched to (drape and transfer points, loads, zone ends) are reached by
/// different arithmetic, i / 100 of the span against the span less a distance, and the same point
/// comes out a few last bits apart: 0.55 x 105 = 57.750000000000007 against 105 - 47.25 = 57.75.
inline constexpr double kPositionTolerance = 1e-9;  // ft

/// True when position `a` lies left of position `b` by more than kPositionTolerance.
inline bool PositionBefore(double a, double b) {
    return a < b - kPositionTolerance;
}

/// True when position `a` lies right of position `b` by more than kPositionTolerance.
inline bool PositionBeyond(double a, double b) {
    return a > b + kPositionTolerance;
}

/// Position `x` (ft from the left girder end) on a girder `G` ft long: x itself where it lies on
/// the girder, the girder end where it lies past that end by no more than kPositionTolerance (a
/// support placed at the right end, G - 0 - e from the left bearing plus e back, comes out a last
/// bit past G), nullopt where it lies off the girder or is no number. Every check that asks
/// whether a section lies on the girder asks this.
inline std::optional<double> PositionOnGirder(double x, double G) {
    if (!(x >= -kPositionTolerance && x <= G + kPositionTolerance)) return std::nullopt;
    return x < 0.0 ? 0.0 : (x > G ? G : x);
}

/// Entries of m_adSavedDeckGeometry, in.
enum SavedDeckValue : int {
    kSavedDeckThickness = 0,
    kSavedHaunchThickness = 1,
    kSavedDeckWidth = 2,
    kSavedHaunchWidth = 3,
};
inline constexpr int kSavedDeckValueCount = 4;

/// Entries of m_adSavedSectionProps.
enum SavedSectionValue : int {
    kSavedSectionArea = 0,    ///< in2
    kSavedSectionYb = 1,      ///< in
    kSavedSectionIxx = 2,     ///< in4
    kSavedSectionHeight = 3,  ///< in
};
inline constexpr int kSavedSectionValueCount = 4;

struct StationResults {
    // ---- Analysis stations ----------------------------------------------------------------------
    /// Station positions along the girder from the left bearing centreline, ft [AnalysisStation].
    double m_adStationX[kStationCount] = {};
    /// eL, the girder's left end to its left bearing centreline, ft: the span row's left pad
    /// offset on a continuous chain whose row places the girder designed, else (G - L) / 2.
    double m_dEndDistance = 0;
    /// eR, the right bearing centreline to the girder's right end, ft: G - L - eL.
    double m_dEndDistanceRight = 0;
    double m_dTransferLength = 0;  ///< strand transfer length lt, ft
    /// hc = girder + haunch + deck + overlay - integral wearing surface, in, whatever the
    /// composite flag.
    double m_dCompositeHeight = 0;

    // ---- Decked bulb-tee adjustment: the user's values while the adjusted ones are in force -----
    int m_bSavedCompositeDeck = 0;  ///< saved m_bCompositeDeck
    /// Saved deck thickness, haunch thickness, deck width, haunch width, in [SavedDeckValue].
    double m_adSavedDeckGeometry[kSavedDeckValueCount] = {};
    /// Saved area in2, yb in, Ixx in4, height in [SavedSectionValue].
    double m_adSavedSectionProps[kSavedSectionValueCount] = {};
    /// Saved outline points [point][x, y], in.
    double m_adSavedOutline[kMaxOutlinePoints][kPointValueCount] = {};
};

// ---- Stations the printed tables check, in column order -----------------------------------

/// Columns of the stress tables (release and final): transfer points, tenth points and the
/// hold-down points, in the order of a drape point between 0.4L and 0.5L; the tables print them
/// in station order (StressColumnsAt).
inline constexpr int kStressStations[13] = {102, 10, 20, 30, 40, 104, 50, 105, 60, 70, 80, 90, 107};
/// Headings of the columns of kStressStations.
inline constexpr const char* kStressStationNames[13] = {"Lt",    "0.1L", "0.2L",  "0.3L", "0.4L",
                                                        "DepPt", "0.5L", "DepPt", "0.6L", "0.7L",
                                                        "0.8L",  "0.9L", "Lt"};
/// Heading of a column of a support of the girder at release.
inline constexpr const char* kReleaseSupportName = "Supp";

/// A column of a stress table: the station whose values it prints, and its heading.
struct StressColumn {
    int station = 0;
    const char* name = "";
};

/// The columns of a stress table, in the order it prints them.
struct StressColumns {
    StressColumn column[std::size(kStressStations) + 2];
    int count = 0;
    const StressColumn* begin() const { return column; }
    const StressColumn* end() const { return column + count; }
};

/// Puts the columns [first, last) in the order of their stations' places along the girder at `x`
/// (ft, m_adStationX), wherever the drape points, supports or transfer points lie: the one order
/// of every table that prints a station's column. Columns at one place keep the order they are
/// given in; a station without a place (not finite) goes last.
inline void InStationOrder(StressColumn* first, StressColumn* last, const double* x) {
    const auto place = [x](const StressColumn& col) {
        const double at = x[col.station];  // ft
        return std::isfinite(at) ? at : std::numeric_limits<double>::infinity();
    };
    std::stable_sort(first, last, [&](const StressColumn& a, const StressColumn& b) {
        return PositionBefore(place(a), place(b));
    });
}

/// The columns of `stations` headed `names`, in station order over `x` (InStationOrder).
template <std::size_t N>
StressColumns ColumnsAt(const int (&stations)[N], const char* const (&names)[N], const double* x) {
    static_assert(N <= std::size(StressColumns{}.column));
    StressColumns c;
    for (std::size_t i = 0; i < N; ++i) c.column[c.count++] = {stations[i], names[i]};
    InStationOrder(c.column, c.column + c.count, x);
    return c;
}

/// The columns of kStressStations over the stations at `x` (ft, m_adStationX), the final stress
/// tables': the hold-down points stand among the tenth points where they lie.
inline StressColumns StressColumnsAt(const double* x) {
    return ColumnsAt(kStressStations, kStressStationNames, x);
}

/// The columns of the release table over the stations at `x` (ft, m_adStationX): those of
/// StressColumnsAt and, where the girder overhangs its supports at release (`overhangs`), a
/// column for each support, whose cantilever hogs there, where it lies; a support at the place
/// of another column stands on the mid-span side of it at either end.
inline StressColumns ReleaseColumnsAt(const double* x, bool overhangs) {
    if (!overhangs) return StressColumnsAt(x);
    // Given after every column at its place, the left support follows them; the right one,
    // given first, precedes them.
    StressColumns c;
    c.column[c.count++] = {kStationRightRelease, kReleaseSupportName};
    for (std::size_t i = 0; i < std::size(kStressStations); ++i)
        c.column[c.count++] = {kStressStations[i], kStressStationNames[i]};
    c.column[c.count++] = {kStationLeftRelease, kReleaseSupportName};
    InStationOrder(c.column, c.column + c.count, x);
    return c;
}

/// Columns of the stripping and handling tables: the lifting points replace stations 10 and 90.
inline constexpr int kHandlingStations[13] = {102, 109, 20, 30, 40,  104, 50,
                                              105, 60,  70, 80, 110, 107};
/// Headings of the columns of kHandlingStations.
inline constexpr const char* kHandlingStationNames[13] = {"Lt",    "Lift", "0.2L",  "0.3L", "0.4L",
                                                          "DepPt", "0.5L", "DepPt", "0.6L", "0.7L",
                                                          "0.8L",  "Lift", "Lt"};
/// Columns of the shipping tables: the shipping supports replace stations 10 and 90.
inline constexpr int kShippingStations[13] = {102, 111, 20, 30, 40,  104, 50,
                                              105, 60,  70, 80, 112, 107};
/// Headings of the columns of kShippingStations.
inline constexpr const char* kShippingStationNames[13] = {"Lt",    "Bunk", "0.2L",  "0.3L", "0.4L",
                                                          "DepPt", "0.5L", "DepPt", "0.6L", "0.7L",
                                                          "0.8L",  "Bunk", "Lt"};

/// The columns of a stripping or handling table (kHandlingStations), or of a shipping table
/// (`shipping`, kShippingStations), over the stations at `x` (ft, m_adStationX), in station order
/// (InStationOrder), so that a support nearer the end than the transfer point, or farther in than
/// 0.2L, prints where it lies.
inline StressColumns HandlingColumnsAt(const double* x, bool shipping) {
    return shipping ? ColumnsAt(kShippingStations, kShippingStationNames, x)
                    : ColumnsAt(kHandlingStations, kHandlingStationNames, x);
}

/// Whether a column of the short form's stress tables (the release table among them) prints two
/// decimals in a narrower cell: those of stations 20, 30, 70 and 80.
constexpr bool NarrowStressColumn(const StressColumn& column) {
    return column.station == 20 || column.station == 30 || column.station == 70 ||
           column.station == 80;
}

/// Whether column `c` (its place in the table) of a stripping, handling or shipping table prints
/// two decimals in a narrower cell: the third, fourth, tenth and eleventh.
constexpr bool NarrowHandlingColumn(int c) {
    return c == 2 || c == 3 || c == 9 || c == 10;
}
/// Columns of the left and right halves of the shear tables, in the order of a critical section
/// between the bearing's face and 0.05L; the tables print them in station order (ShearColumnsAt).
inline constexpr int kShearStationsLeft[10] = {0, 101, 103, 5, 10, 20, 25, 30, 40, 50};
inline constexpr int kShearStationsRight[10] = {60, 70, 75, 80, 85, 90, 95, 106, 108, 100};
/// Headings of the columns of kShearStationsLeft and kShearStationsRight; the critical section's
/// is the shear method's (ShearColumnsAt).
inline constexpr const char* kShearStationNamesLeft[10] = {
    "CL-brng", "Fc-brng", "CritV", "0.05L", "0.10L", "0.20L", "0.25L", "0.3L", "0.4L", "0.5L"};
inline constexpr const char* kShearStationNamesRight[10] = {
    "0.6L", "0.7L", "0.75L", "0.80L", "0.85L", "0.90L", "0.95L", "CritV", "Fc-brng", "CL-brng"};

/// The columns of the left half of the shear tables, or of the right half (`right`), over the
/// stations at `x` (ft, m_adStationX), in station order (InStationOrder): the critical section,
/// headed `critical` ("CritV", or "h/2" of the Standard Specifications), stands where it lies
/// (5.30 ft after 0.05L at 5.25 ft).
inline StressColumns ShearColumnsAt(const double* x, bool right, const char* critical) {
    StressColumns c = right ? ColumnsAt(kShearStationsRight, kShearStationNamesRight, x)
                            : ColumnsAt(kShearStationsLeft, kShearStationNamesLeft, x);
    for (StressColumn& column : c.column) {
        if (column.station == kStationLeftCritical || column.station == kStationRightCritical)
            column.name = critical;
    }
    return c;
}
/// Columns of the tables that also print the bearing centrelines.
inline constexpr int kFullStations[15] = {0,   102, 10, 20, 30, 40,  104, 50,
                                          105, 60,  70, 80, 90, 107, 100};

}  // namespace kordel
