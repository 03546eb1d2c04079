// Load tables at the extremes a generation can give them, for the tests of the text and of the
// printout that every cell stays in its column.
#pragma once

#include "document/load_tables.h"

namespace kordel::test {

/// Two tables whose own values stand at the ends of the load-table settings and of the design's
/// loads: a spacing of 1,000 ft (the widest the settings take, one girder on a bridge as wide)
/// with a slab of 1,000 in, 83,333 klf of slab (1,000 ft by 1,000 in of 1 kcf concrete) and
/// wearing and barrier loads of 1e9 and 1e6 klf; and a spacing of 0.001 ft, a million girders.
/// Each holds three rows: spans of 1,000 ft and 0.01 ft, 999 and 0 strands, an f'ci of 100 ksi
/// and of 0.001 ksi, and cambers, stresses and moments beyond any girder's of either sign, with
/// every mark (governing check, over-reinforced, bonded reinforcement).
inline LoadTableSet ExtremeLoadTables() {
    struct Row {
        double span;  // ft
        int strands;
        double fci;     // ksi
        double camber;  // in
        double fb, ft;  // ksi
        double Mu, Mr;  // kip-ft
        int mode;
        int overReinforced;
        int bondedSteel;
    };
    const Row rows[] = {
        {1000, 999, 100, -1e5, -1e5, 1e5, 1e12, -1e12, kLoadTableModeSagGoverned, 1, 1},
        {0.01, 0, 0.001, 99999.99, -99.999, -1e5, -1e12, 1e12, kLoadTableModeStressGoverned, 0, 1},
        {999.5, 998, 99.9995, -0.005, 1e5, -99.9996, 999999.5, 9999999,
         kLoadTableModeStrengthGoverned, 1, 0},
    };
    LoadTableSet set;
    set.m_nTables = 2;
    const struct {
        double spacing;  // ft
        int girders;
        double slab;                                // in
        double slabLoad, wearingLoad, barrierLoad;  // klf
    } tables[] = {{1000, 1, 1000, 83333.333, 1e9, 1e6}, {0.001, 1000000, 0, 0.0001, 0, 1e9}};
    for (int t = 1; t <= 2; ++t) {
        LoadTable& table = set.m_aTables[t];
        table.m_dSpacing = tables[t - 1].spacing;
        table.m_nGirders = tables[t - 1].girders;
        table.m_dSlab = tables[t - 1].slab;
        table.m_dSlabLoad = tables[t - 1].slabLoad;
        table.m_dWearingLoad = tables[t - 1].wearingLoad;
        table.m_dBarrierLoad = tables[t - 1].barrierLoad;
        for (const Row& row : rows) {
            const int r = ++table.m_nRows;
            table.m_adSpan[r] = row.span;
            table.m_anStrands[r] = row.strands;
            table.m_adFci[r] = row.fci;
            table.m_adCamber[r] = row.camber;
            table.m_adFbMid[r] = row.fb;
            table.m_adFtMid[r] = row.ft;
            table.m_adMuMid[r] = row.Mu;
            table.m_adMrMid[r] = row.Mr;
            table.m_anMode[r] = row.mode;
            table.m_anOverReinforced[r] = row.overReinforced;
            table.m_anBondedSteel[r] = row.bondedSteel;
        }
    }
    return set;
}

}  // namespace kordel::test
