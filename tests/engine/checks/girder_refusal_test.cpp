// The refusal of a design whose analysis is no girder: each invariant broken by a design built
// past the rules is named in one line, with the value in the design's units, its station and the
// inputs it follows from; and a design file whose analysis is no girder does not open.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/checks/girder_invariants.h"
#include "engine/checks/no_girder_designs.h"
#include "test_support.h"

namespace kordel::test {
namespace {

class GirderRefusalTest : public EngineTest {};

const std::string kAnyInputs = "the inputs of the design.";

TEST_F(GirderRefusalTest, EachInvariantBrokenPastTheRulesIsNamedWithTheInputsItFollowsFrom) {
    for (const NoGirderDesign& design : NoGirderDesigns()) {
        SCOPED_TRACE(design.invariant);
        auto doc = Example(design.example);
        ASSERT_EQ(GirderRefusal(*doc), std::nullopt);
        PastTheRules spoil = Spoiling(design);
        spoil.Watch(*doc);
        const std::optional<std::string> line = doc->RunAnalysisAsGirder();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->rfind("No girder: " + std::string(design.invariant), 0), 0u) << *line;
        EXPECT_EQ(line->find('\n'), std::string::npos) << *line;
        // Named inputs, but where no result is a number at all.
        const auto broken = FirstBrokenInvariant(*doc);
        ASSERT_TRUE(broken);
        const bool anyResult = broken->invariant == "every result finite";
        EXPECT_EQ(InputsOfInvariant(broken->invariant).inputs == kAnyInputs, anyResult) << *line;
    }
}

TEST_F(GirderRefusalTest, TheLineGivesTheValueAndTheStationInTheDesignsUnits) {
    const std::string forceInputs =
        "; it follows from the strands and their jacking force (Prestressing (Pretensioning)...), "
        "their transfer length and the losses (Materials..., Materials... > Parameters..., "
        "Project Settings...).";
    const std::string sectionInputs =
        "; it follows from the girder section (Bridge Section Geometry... > Properties...).";
    const std::string liveLoadInputs =
        "; it follows from the live-load vehicles, their impact and the distribution factors "
        "(Loads...) and the spans (Bridge Section Geometry..., Span Layout...).";
    struct Case {
        const char* invariant;
        int units;
        std::string line;
    };
    // Example 1: a 105 ft span, station 50 at 52.5 ft (16.002 m); 1 kip is 4.4482 kN, 1 in2
    // 645.16 mm2.
    const Case cases[] = {
        {"strand force after release", kUnitsUS,
         "No girder: strand force after release above 0 and at most the jacking force, but the "
         "analysis gives -1 kip at station 50 (52.50 ft from the left bearing)" +
             forceInputs},
        {"strand force after release", kUnitsMetric,
         "No girder: strand force after release above 0 and at most the jacking force, but the "
         "analysis gives -4.4482 kN at station 50 (16.002 m from the left bearing)" +
             forceInputs},
        {"girder area above 0", kUnitsUS,
         "No girder: girder area above 0, but the analysis gives -1 in2" + sectionInputs},
        {"girder area above 0", kUnitsMetric,
         "No girder: girder area above 0, but the analysis gives -645.16 mm2" + sectionInputs},
        // A ratio has no unit; a value that is no number neither.
        {"moment distribution factor", kUnitsMetric,
         "No girder: moment distribution factor above 0, but the analysis gives 0" +
             liveLoadInputs},
        {"moment finite", kUnitsUS,
         "No girder: moment finite, but the analysis gives not a number at station 30 (31.50 ft "
         "from the left bearing); it follows from the loads (Loads...), the girder section and its "
         "unit weight (Bridge Section Geometry... > Properties..., Materials...) and the spans and "
         "supports (Bridge Section Geometry..., Span Layout...)."},
        // The order of the ages is worded with the ages themselves.
        {"ages in the order", kUnitsUS,
         "No girder: ages in the order of the girder's life: Age at deck casting of 0 days "
         "stresses the tendons 30 days before it, at -30 days, not after Pretension transfer of "
         "0.75 days: a girder's ages run in order, its release first, then the stressing of its "
         "tendons, continuity and the deck's casting, then its final time. It follows from the "
         "girder's ages (Materials..., Materials... > Parameters..., Prestressing "
         "(Post-Tensioning)...)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const NoGirderDesign* design = nullptr;
        for (const NoGirderDesign& d : NoGirderDesigns()) {
            if (std::string(d.invariant).rfind(c.invariant, 0) == 0) design = &d;
        }
        ASSERT_NE(design, nullptr);
        auto doc = Example(design->example, c.units);
        PastTheRules spoil = Spoiling(*design);
        spoil.Watch(*doc);
        EXPECT_EQ(doc->RunAnalysisAsGirder(), c.line);
    }
}

TEST_F(GirderRefusalTest, ADesignFileWhoseAnalysisIsNoGirderDoesNotOpen) {
    // Example 1 saved, opened into a design whose density is no number once the rules passed:
    // refused as a damaged file is, with the refusal after "Unexpected file format.". The same
    // file opens into a design left alone.
    TempFolder folder;
    const std::string path = folder.Path("example1.kdx");
    {
        const std::vector<std::uint8_t> bytes = Save(*Example(1));
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    const NoGirderDesign& design = NoGirderDesigns().front();  // a density that is no number
    PastTheRules spoil = Spoiling(design);
    auto refused = NewDoc();
    spoil.Watch(*refused);
    host.ClearMessages();
    EXPECT_FALSE(refused->OnOpenDocument(path));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "Unexpected file format.\nNo girder: every result finite, but the analysis gives "
              "not a number; it follows from the inputs of the design.");

    host.ClearMessages();
    EXPECT_TRUE(NewDoc()->OnOpenDocument(path));
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace kordel::test
