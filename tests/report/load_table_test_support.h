// Load tables built row by row for the tests of the text and of the printout, and tables at the
// extremes a generation can give them, for the tests that every cell stays in its column.
#pragma once

#include "document/load_tables.h"

namespace kordel::test {

/// One row of a table, in the printout's column order.
struct LoadTableRow {
    double span;  // ft
    int strands;
    double fci;     // ksi
    double camber;  // in
    double fb, ft;  // ksi
    double Mu, Mr;  // kip-ft
    int mode;
    int overReinforced = 0;
    int bondedSteel = 0;
};

/// A table's own values, as the printout shows them beside its first row; no rows yet.
inline LoadTable TableOf(double spacing, int girders, double slab, double slabLoad, double wearing,
                         double barrier) {
    LoadTable t;
    t.m_dSpacing = spacing;
    t.m_nGirders = girders;
    t.m_dSlab = slab;
    t.m_dSlabLoad = slabLoad;
    t.m_dWearingLoad = wearing;
    t.m_dBarrierLoad = barrier;
    return t;
}

/// Appends `row` to `t`.
inline void AddRow(LoadTable& t, const LoadTableRow& row) {
    const int r = ++t.m_nRows;
    t.m_adSpan[r] = row.span;
    t.m_anStrands[r] = row.strands;
    t.m_adFci[r] = row.fci;
    t.m_adCamber[r] = row.camber;
    t.m_adFbMid[r] = row.fb;
    t.m_adFtMid[r] = row.ft;
    t.m_adMuMid[r] = row.Mu;
    t.m_adMrMid[r] = row.Mr;
    t.m_anMode[r] = row.mode;
    t.m_anOverReinforced[r] = row.overReinforced;
    t.m_anBondedSteel[r] = row.bondedSteel;
}

/// Two tables whose own values stand at the ends of the load-table settings and of the design's
/// loads: a spacing of 1,000 ft (the widest the settings take, one girder on a bridge as wide)
/// with a slab of 1,000 in, 83,333 klf of slab (1,000 ft by 1,000 in of 1 kcf concrete) and
/// wearing and barrier loads of 1e9 and 1e6 klf; and a spacing of 0.001 ft, a million girders.
/// Each holds three rows: spans of 1,000 ft and 0.01 ft, 999 and 0 strands, an f'ci of 100 ksi
/// and of 0.001 ksi, and cambers, stresses and moments beyond any girder's of either sign, with
/// every mark (governing check, over-reinforced, bonded reinforcement).
inline LoadTableSet ExtremeLoadTables() {
    const LoadTableRow rows[] = {
        {1000, 999, 100, -1e5, -1e5, 1e5, 1e12, -1e12, kLoadTableModeSagGoverned, 1, 1},
        {0.01, 0, 0.001, 99999.99, -99.999, -1e5, -1e12, 1e12, kLoadTableModeStressGoverned, 0, 1},
        {999.5, 998, 99.9995, -0.005, 1e5, -99.9996, 999999.5, 9999999,
         kLoadTableModeStrengthGoverned, 1, 0},
    };
    LoadTableSet set;
    set.m_nTables = 2;
    set.m_aTables[1] = TableOf(1000, 1, 1000, 83333.333, 1e9, 1e6);
    set.m_aTables[2] = TableOf(0.001, 1000000, 0, 0.0001, 0, 1e9);
    for (int t = 1; t <= 2; ++t)
        for (const LoadTableRow& row : rows) AddRow(set.m_aTables[t], row);
    return set;
}

}  // namespace kordel::test
