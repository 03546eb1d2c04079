// The stresses at release as the report prints and marks them, wherever it prints them: the
// release table (the short form always, the long form unless the stripping tables take its
// place), over its columns, the girder's supports at release among them where it overhangs them;
// and, with the stripping check, the total stresses ("PS+Bm") of every stripping case it prints.
// A release stress is one check wherever it is printed: the design tools judge them all alike.
#pragma once

#include <vector>

namespace kordel {

class CKordelDoc;

/// How the report marks a stress at release (ksi, compression positive).
enum class ReleaseMark {
    None,         ///< within the open range from the tension limit to the compression limit
    BondedSteel,  ///< a tension beyond the limit without bonded reinforcement, within the limit
                  ///< with it, where the analysis sizes that reinforcement: a reminder to
                  ///< provide the steel, not a failure
    Failing,      ///< anything else outside the range (and a value that is not a number)
};

/// The mark of release stress `v` against the tension limit `tension` (negative), the
/// compression limit `compression`, the tension limit with bonded reinforcement `withSteel` and
/// the bonded reinforcement `steelArea` (in2) the analysis sizes for the fibre at the station
/// (it sizes it for the top fibre only: 0 for the bottom).
// AASHTO LRFD 6th ed. Art. 5.9.4.1.2, Table 5.9.4.1.2-1
ReleaseMark ReleaseStressMark(double v, double tension, double compression, double withSteel,
                              double steelArea);

/// The table of a printed release stress: a stripping case (kStripCaseA to kStripCaseE), or the
/// release table.
inline constexpr int kReleaseTable = -1;

/// One release stress the report prints, with the limits of its table and its mark.
struct PrintedReleaseStress {
    int table = kReleaseTable;  ///< kReleaseTable or the stripping case
    int station = 0;            ///< analysis station of its column
    const char* column = "";    ///< the column's heading ("Lt", "Supp", "Lift")
    bool top = false;           ///< the top fibre, else the bottom
    double stress = 0;          ///< ksi
    double opposite = 0;        ///< the other fibre's stress there, ksi
    double tension = 0;         ///< the table's tension limit, ksi (negative)
    double compression = 0;     ///< its compression limit, ksi
    double withSteel = 0;       ///< its tension limit with bonded reinforcement, ksi ('#' below)
    double steel = 0;           ///< bonded reinforcement sized for the fibre there, in2
    double at = 0;              ///< ft, the place its table's location row prints
    int decimals = 3;           ///< the decimals the long form prints it with
    ReleaseMark mark = ReleaseMark::None;
};

/// Every release stress the report of the analysed design `d` prints, both fibres: the stripping
/// cases first, in their order, then the release table, each over its columns.
std::vector<PrintedReleaseStress> PrintedReleaseStresses(const CKordelDoc& d);

}  // namespace kordel
