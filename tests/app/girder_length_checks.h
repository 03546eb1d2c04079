// What a test reads of a design whose girder length a command changed: where its long report
// marks no stirrups provided, and whether its stirrup zones reach both ends of the girder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "document/girder_length_fit.h"
#include "document/kordel_doc.h"
#include "document/rebar_layout.h"
#include "engine/checks/check_marks.h"

namespace kordel::test {

/// Where the long report of the analysed `doc` marks a stirrup area provided of 0 ("Av_prv"
/// "0.000*"), ft from the left bearing.
inline std::vector<double> MarkedWithoutStirrups(CKordelDoc& doc) {
    std::vector<double> at;
    for (const MarkedCheck& m : MarkedChecks(doc.MarkedReportLines())) {
        if (m.check.find("prv,in2/ft") == std::string::npos || m.where.rfind("0.000*", 0) != 0)
            continue;
        const std::size_t open = m.where.find('(');
        if (open != std::string::npos) at.push_back(std::atof(m.where.c_str() + open + 1));
    }
    return at;
}

/// The stirrup zones of the analysed `doc` reach its girder's ends as `before`'s reached the
/// ends of a girder `beforeLength` ft long: the first zone as it was, the last one ending as far
/// from the right end, a symmetric pattern's right half the mirror of its left half on the
/// girder's length; the stirrups provided at the right bearing are those at the left bearing,
/// and the long report marks no want of stirrups in the last tenth of the span.
inline void ExpectStirrupsOnTheWholeGirder(CKordelDoc& doc, const PrestressModel& before,
                                           double beforeLength) {
    const int count = doc.m_nStirrupZoneCount;
    ASSERT_EQ(count, before.m_nStirrupZoneCount);
    ASSERT_GT(count, 0);
    const double(*z)[kStirrupZoneValueCount] = doc.m_adStirrupZones;
    const double(*was)[kStirrupZoneValueCount] = before.m_adStirrupZones;
    EXPECT_TRUE(std::equal(z[0], z[1], was[0])) << "the first zone, to the bit";
    EXPECT_NEAR(doc.m_dGirderLength - z[count - 1][kZoneEnd],
                beforeLength - was[count - 1][kZoneEnd], 1e-9)
        << "the last zone ends as far from the right end";
    // The zones as they stand are those the analysis works out: ends, and a symmetric pattern's
    // right half the mirror of its left half on the girder's length.
    const StirrupZonesInUse taken = StirrupZonesOf(doc, doc.m_dGirderLength);
    for (int k = 0; k < count; ++k) {
        for (int v : {kZoneGap, kZoneSpaces, kZoneSpacing, kZoneEnd, kZoneLength})
            EXPECT_NEAR(z[k][v], taken.zones[k][v], 1e-9) << "zone " << k + 1 << " value " << v;
    }
    EXPECT_GT(doc.m_adAvProvided[kStationRightBearing], 0.0);
    EXPECT_EQ(doc.m_adAvProvided[kStationRightBearing], doc.m_adAvProvided[kStationLeftBearing]);
    for (double x : MarkedWithoutStirrups(doc))
        EXPECT_LT(x, 0.9 * doc.m_dDesignSpan) << "Av_prv 0.000* near the right end, at " << x;
}

}  // namespace kordel::test
