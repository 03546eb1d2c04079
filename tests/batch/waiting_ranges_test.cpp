// Designs that break several rules where one broken value sets the range of another: the reader
// and the batch front list the break the others follow from first, and no range built on a broken
// value is offered; each field built on it says which field it waits on. US and metric units.
#include <sstream>
#include <string>
#include <vector>

#include "batch/batch_front.h"
#include "document/design_file.h"
#include "document/design_layout.h"
#include "platform/archive.h"
#include "platform/file_io.h"
#include "test_support.h"

namespace kordel::test {
namespace {

class WaitingRangesTest : public EngineTest {};

/// Example 1's girder as its exterior one: de then weighs the overhang and the widths.
void MakeExterior(CKordelDoc& d) {
    d.m_nCurrentGirder = 1;
    d.m_nGirderLocation = kGirderExterior;
    d.m_strGirderLocation = "Ext";
}

// Example 1: a 72 in girder (cg 36.6 in, flanges 2.5 in and 10.5 in, 42 in wide), five girders at
// 9 ft with 3 ft overhangs on a 42 ft bridge (2 x 3 + 4 x 9 = 42), a deck 108 in (9 ft) wide,
// de 1.5 ft. In metric units 36.6 in is 0.9296 m, 108 in 2743.2 mm and 1.5 ft 0.457 m.
TEST_F(WaitingRangesTest, TheBreakOthersFollowFromComesFirstAndTheOthersWaitOnIt) {
    struct Break {
        std::string where;  ///< the way to it on the screen, which the batch front names
        std::string reason;
    };
    struct Case {
        const char* what;
        bool metric;
        void (*change)(CKordelDoc&);
        std::vector<Break> breaks;  ///< as the batch front lists them
    };
    const std::string properties = "Bridge Section Geometry... > Properties... > ";
    const std::string geometry = "Bridge Section Geometry... > ";
    const Case cases[] = {
        {"a section 0 high: its centroid and flanges lie within it",
         false,
         [](CKordelDoc& d) { d.m_dSectionHeight = 0; },
         {{properties + "\"Height,in\"",
           "Height is 0 in: enter a number greater than 0 and at most 1000 in."},
          {properties + "\"cg,in\"",
           "cg is 36.6 in: its range waits on Height (\"Height,in\"), which is itself out of its "
           "range."},
          {properties + "\"Thick\" of \"Top\"",
           "Top flange thickness is 2.5 in: its range waits on Height (\"Height,in\"), which is "
           "itself out of its range."},
          {properties + "\"Thick\" of \"Bottom\"",
           "Bottom flange thickness is 10.5 in: its range waits on Height (\"Height,in\"), which "
           "is itself out of its range."}}},
        {"a section 0 high, shown in m",
         true,
         [](CKordelDoc& d) { d.m_dSectionHeight = 0; },
         {{properties + "\"Height,m\"",
           "Height is 0 m: enter a number greater than 0 and at most 25.4 m."},
          {properties + "\"cg,m\"",
           "cg is 0.9296 m: its range waits on Height (\"Height,m\"), which is itself out of its "
           "range."},
          {properties + "\"Thick\" of \"Top\"",
           "Top flange thickness is 0.0635 m: its range waits on Height (\"Height,m\"), which is "
           "itself out of its range."},
          {properties + "\"Thick\" of \"Bottom\"",
           "Bottom flange thickness is 0.2667 m: its range waits on Height (\"Height,m\"), which "
           "is itself out of its range."}}},
        // The deck width belonging to an interior girder is its spacing: 0, below the 42 in
        // flange it covers.
        {"a beam spacing of 0: the deck width follows it",
         false,
         [](CKordelDoc& d) { d.m_dBeamSpacing = 0; },
         {{geometry + "\"Overhang,ft\", \"Beam Spac,ft\" or \"Bridge Width,ft\"",
           "The cross-section does not make the bridge width of 42 ft: two overhangs of 3 ft and "
           "4 beam spacings of 0 ft make 6 ft."},
          {geometry + "\"Beam Spac,ft\"",
           "The beam spacing of 0 ft sets the 5 girders, each 42 in wide, into one another: "
           "girders stand side by side, a spacing at least their width apart."},
          {geometry + "\"Width\" of \"Deck\"",
           "Deck width is 108 in: its range waits on Beam spacing (\"Beam Spac,ft\"), which itself "
           "breaks a rule."}}},
        {"a beam spacing of 0 under an exterior girder, shown in m",
         true,
         [](CKordelDoc& d) {
             MakeExterior(d);
             d.m_dBeamSpacing = 0;
         },
         {{geometry + "\"Overhang,m\", \"Beam Spac,m\" or \"Bridge Width,m\"",
           "The cross-section does not make the bridge width of 12.802 m: two overhangs of 0.914 "
           "m and 4 beam spacings of 0 m make 1.829 m."},
          {geometry + "\"Beam Spac,m\"",
           "The beam spacing of 0 m sets the 5 girders, each 1.0668 m wide, into one another: "
           "girders stand side by side, a spacing at least their width apart."},
          {geometry + "\"Width\" of \"Deck\"",
           "Deck width is 2743.2 mm: its range waits on Beam spacing (\"Beam Spac,m\"), which "
           "itself breaks a rule."}}},
        // de runs from the overhang less the curbs' room (3 ft) to the overhang: 42 to 45 ft of
        // an overhang past the bridge's half.
        {"an overhang of 45 ft on a 42 ft bridge: de follows it",
         false,
         [](CKordelDoc& d) {
             MakeExterior(d);
             d.m_dOverhang = 45;
         },
         {{geometry + "\"Overhang,ft\", \"Beam Spac,ft\" or \"Bridge Width,ft\"",
           "The overhang of 45 ft is more than half the bridge width of 42 ft: the overhangs at "
           "both sides lie within the bridge."},
          {geometry + "\"de,ft\"",
           "de is 1.5 ft: its range waits on Overhang (\"Overhang,ft\"), which itself breaks a "
           "rule."}}},
        {"an overhang of 6 ft past half the spacing, shown in m",
         true,
         [](CKordelDoc& d) {
             MakeExterior(d);
             d.m_dOverhang = 6;
         },
         {{geometry + "\"Overhang,m\", \"Beam Spac,m\" or \"Bridge Width,m\"",
           "The cross-section does not make the bridge width of 12.802 m: two overhangs of 1.829 "
           "m and 4 beam spacings of 2.743 m make 14.63 m."},
          {geometry + "\"de,m\"",
           "de is 0.457 m: its range waits on Overhang (\"Overhang,m\"), which itself breaks a "
           "rule."}}},
    };
    TempFolder temp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = BuiltExample(1);
        if (c.metric) doc->m_nUnits = kUnitsMetric;
        c.change(*doc);
        const std::vector<std::uint8_t> bytes = UncheckedDesignFile(*doc);

        // The strict reader refuses the file with the break the others follow from.
        {
            auto read = CKordelDoc::CreateObject();
            platform::Archive ar(bytes);
            try {
                design_file::ReadDesign(*read, ar);
                ADD_FAILURE() << "the file opened";
            } catch (const platform::ArchiveError& e) {
                EXPECT_EQ(std::string(e.what()), c.breaks.front().reason);
            }
        }
        // The reader for the desktop program holds it, every break listed in that order.
        {
            auto held = CKordelDoc::CreateObject();
            platform::Archive ar(bytes);
            design_file::ReadDesign(*held, ar, design_file::RuleBreaks::Hold);
            std::vector<std::string> listed, expected;
            for (const RuleBreak& b : held->RuleBreaksOf()) listed.push_back(b.reason);
            for (const Break& b : c.breaks) expected.push_back(b.reason);
            EXPECT_EQ(listed, expected);
        }
        // The batch front lists them so, after what it refused, each after the way to it on the
        // screen of the desktop program.
        const std::string design = temp.Path("waiting.kdx");
        platform::WriteFileAtomically(design, bytes);
        std::ostringstream out, err;
        EXPECT_EQ(RunBatch({"--batch", design, "--export", "-"}, out, err), kBatchFailed);
        std::string expected = "kordel: " + design +
                               ": The design cannot be analysed until it is mended: it breaks " +
                               std::to_string(c.breaks.size()) +
                               " rules; mend each where named in the desktop program:\n";
        for (const Break& b : c.breaks) expected += "kordel:   " + b.where + ": " + b.reason + "\n";
        EXPECT_EQ(err.str(), expected);
        EXPECT_TRUE(out.str().empty());
    }
}

}  // namespace
}  // namespace kordel::test
