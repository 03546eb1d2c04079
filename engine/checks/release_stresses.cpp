// The stresses at release as the report prints and marks them: the stripping cases and the
// release table, each cell with its table's limits and the bonded reinforcement sized there.
#include "engine/checks/release_stresses.h"

#include "document/fields_in_use.h"
#include "document/kordel_doc.h"

namespace kordel {
namespace {

/// The two fibres of one column of a table, as its rows "PS+Bm t:" and "b:" print them.
void AddColumn(std::vector<PrintedReleaseStress>& cells, PrintedReleaseStress cell, double top,
               double bottom, double topSteel) {
    for (const bool isTop : {true, false}) {
        cell.top = isTop;
        cell.stress = isTop ? top : bottom;
        cell.opposite = isTop ? bottom : top;
        // The bonded reinforcement is sized for the top fibre only.
        cell.steel = isTop ? topSteel : 0.0;
        cell.mark = ReleaseStressMark(cell.stress, cell.tension, cell.compression, cell.withSteel,
                                      cell.steel);
        cells.push_back(cell);
    }
}

}  // namespace

ReleaseMark ReleaseStressMark(double v, double tension, double compression, double withSteel,
                              double steelArea) {
    if (tension < v && v < compression) return ReleaseMark::None;
    if (v < 0.0 && !(v < withSteel) && steelArea > 0.0) return ReleaseMark::BondedSteel;
    return ReleaseMark::Failing;
}

std::vector<PrintedReleaseStress> PrintedReleaseStresses(const CKordelDoc& d) {
    const bool stripping = StrippingTableHoldsRelease(d);
    const StressColumns columns =
        stripping ? HandlingColumnsAt(d.m_adStationX, false) : StressColumns{};
    const StressColumns release = ReleaseTableColumns(d);
    // Both fibres of every column, room made for them all at once: the judgements of the design
    // tools ask for the cells again and again.
    std::vector<PrintedReleaseStress> cells;
    cells.reserve(2 * (release.count + (stripping ? kStripCaseCount * columns.count : 0)));
    if (stripping) {
        // A case whose strength search did not settle prints its warning in place of its rows.
        for (int k = 0; k < kStripCaseCount; ++k) {
            if (d.m_abStripCaseActive[k] != 1 || d.m_abStripCaseConverged[k] != 1) continue;
            for (int c = 0; c < columns.count; ++c) {
                const int s = columns.column[c].station;
                PrintedReleaseStress cell;
                cell.table = k;
                cell.station = s;
                cell.column = columns.column[c].name;
                cell.tension = d.m_dReleaseTensionAllowable;
                cell.compression = d.m_dReleaseCompressionAllowable;
                cell.withSteel = d.m_dReleaseRuptureStress;
                cell.at = d.m_adStationX[s] + d.m_dStripEndOffset;
                cell.decimals = NarrowHandlingColumn(c) ? 2 : 3;
                AddColumn(cells, cell, d.m_adStripTotalTop[s][k], d.m_adStripTotalBottom[s][k],
                          d.m_adStripTensionSteelArea[s][k]);
            }
        }
    }
    for (const StressColumn& c : release) {
        PrintedReleaseStress cell;
        cell.station = c.station;
        cell.column = c.name;
        cell.tension = d.m_dAllowReleaseTension;
        cell.compression = d.m_dAllowReleaseCompression;
        cell.withSteel = d.m_adAllowableStress[kAllowReleaseTensionWithSteel];
        cell.at = d.m_adStationX[c.station];
        // Where the stripping tables take its place in the long form, only the short form prints
        // the release table, its narrow columns with two decimals.
        cell.decimals = stripping && NarrowStressColumn(c) ? 2 : 3;
        const double* f = d.m_aServiceStress[c.station][kServiceRelease];
        AddColumn(cells, cell, f[kServiceTop], f[kServiceBottom],
                  d.m_adReleaseTensionSteel[c.station]);
    }
    return cells;
}

}  // namespace kordel
