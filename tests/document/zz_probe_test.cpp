/*
 * Prints, for each seeded example design from SeedSimpleSpan through SeedSpliced, its width, beam
 * layout, lane, prestress and specification settings, and its tendons' profile starts, asserting
 * nothing, so it passes whenever the examples load.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "test_support.h"
namespace kordel::test {
class ProbeX : public EngineTest {};
TEST_F(ProbeX, CrossSections) {
    for (int n = SeedSimpleSpan; n <= SeedSpliced; ++n) {
        auto d = Example(n);
        // The value after "->" is the width the beam layout spans: twice the overhang plus the
        // spacing between the outer beams. For example, 3 overhang, 5 beams and spacing 8 give 6 +
        // 32 = 38, printed next to W.
        std::printf("ex%d W=%g oh=%g n=%d s=%g loc=%d -> %g ; de=%g ctc=%g lanes=%d PT=%d loss=%d spec=%d ed=%d\n", n, d->m_dBridgeWidth, d->m_dOverhang,
                    d->m_nBeams, d->m_dBeamSpacing, d->m_nGirderLocation,
                    2 * d->m_dOverhang + (d->m_nBeams - 1) * d->m_dBeamSpacing, d->m_dDe, d->m_dCurbToCurb, d->m_nLanes, d->m_nPrestressType, d->m_nLossMethod, d->m_nSpecification, d->m_nSpecEdition);
        // For each tendon, prints the first column of the profile's first three rows, with the
        // girder length.
        for (int t = 0; t < d->m_nTendonCount; ++t)
            std::printf("  tendon %d: %g %g %g L=%g\n", t, d->m_aTendons[t].m_adProfile[0][0], d->m_aTendons[t].m_adProfile[1][0], d->m_aTendons[t].m_adProfile[2][0], d->m_dGirderLength);
    }
}
}  // namespace kordel::test
