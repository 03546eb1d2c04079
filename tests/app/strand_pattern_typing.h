// A strand pattern as the engineer types it into the strand pattern editor: the counts level by
// level, read from a design, and the typing itself, for the tests that compare a tool's design
// with the same pattern typed in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/prestress/strand_levels_dlg.h"
#include "document/kordel_doc.h"
#include "platform/ui/headless_toolkit.h"

namespace kordel::test {

/// The counts of a pattern, row by row, as the strand pattern editor shows them.
struct PatternCounts {
    int rows = 0;
    int patternType = 0;
    std::vector<int> straight, endDraped, drapeDraped;
};

inline PatternCounts CountsOf(const CKordelDoc& d) {
    PatternCounts p;
    p.rows = d.m_nTemplateRowCount;
    p.patternType = d.m_nPatternType;
    for (int r = 0; r < p.rows; ++r) {
        p.straight.push_back(static_cast<int>(d.m_aEndRows[r][kRowStraightCount]));
        p.endDraped.push_back(static_cast<int>(d.m_aEndRows[r][kRowDrapedCount]));
        p.drapeDraped.push_back(static_cast<int>(d.m_aDrapeRows[r][kRowDrapedCount]));
    }
    return p;
}

/// Types `p` into the strand pattern editor as an engineer would: each level picked in its
/// list (the top level first in the list) and its quantity typed, then OK.
inline void TypePattern(platform::ui::DialogDriver& d, const PatternCounts& p) {
    struct List {
        int list, qty;
        const std::vector<int>* counts;
    };
    std::vector<List> lists = {{IDC_LEVELS_STRAIGHT_LIST, IDC_LEVELS_STRAIGHT_QTY, &p.straight}};
    if (p.patternType == kPatternDraped) {
        lists.push_back({IDC_LEVELS_END_DRAPED_LIST, IDC_LEVELS_END_DRAPED_QTY, &p.endDraped});
        lists.push_back({IDC_LEVELS_DRAPE_LIST, IDC_LEVELS_DRAPE_QTY, &p.drapeDraped});
    }
    for (const List& l : lists) {
        for (int r = 0; r < p.rows; ++r) {
            EXPECT_TRUE(d.Choose(l.list, p.rows - 1 - r)) << "level " << r + 1;
            EXPECT_TRUE(d.Type(l.qty, std::to_string((*l.counts)[r])));
        }
    }
    d.Ok();
    EXPECT_TRUE(d.Ended()) << "the editor takes the pattern";
}

}  // namespace kordel::test
