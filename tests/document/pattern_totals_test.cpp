// What a design file keeps of the strand pattern besides its rows. Groups that contradict the
// rows are refused, saying where; the totals that follow from the rows and groups (strand count,
// centroids, top strands, draped strands) are derived on opening, so a file with stale totals
// gives the same report before and after a save; groups that keep what was edited group by group
// open as saved; a level crowded beyond its template's places is refused.
#include "document/pattern_totals.h"

#include <cstring>
#include <filesystem>

#include "document/design_file.h"
#include "document/design_layout.h"
#include "document/stored_design.h"
#include "platform/archive.h"
#include "platform/document.h"
#include "platform/file_io.h"
#include "report/results_export.h"
#include "test_support.h"

namespace kordel::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

class PatternTotalsTest : public EngineTest {
  protected:
    /// The design of `bytes` opened as a file, or nullptr with the message in `message`.
    CKordelDoc* Open(const Bytes& bytes, std::string& message) {
        const std::string path = temp.Path("design.kdx");
        platform::WriteFileAtomically(path, bytes);
        host.ClearMessages();
        auto* doc = dynamic_cast<CKordelDoc*>(manager.OpenDocument(path));
        message = host.Messages().empty() ? std::string() : host.Messages().back().text;
        return doc;
    }

    /// Byte offset of the field that writes `member` of `doc`.
    static std::size_t OffsetOf(const CKordelDoc& doc, const void* member) {
        return test::OffsetOf(design_file::DescribeLayout(doc, kDesignFileVersion), member);
    }

    TempFolder temp;
    platform::DocumentManager manager{[] { return CKordelDoc::CreateObject(); }};
};

// Example 2 with one count of its pattern changed from 2 to 0 was analysed with the area of the
// 31 strands of its groups while the report said 29, and a save and reload changed 49 lines of
// the report. The groups carry the debonding, pulls and places edited group by group: which of
// the two is meant cannot be told, so the file is refused, saying where they differ.
TEST_F(PatternTotalsTest, GroupsThatContradictTheRowsAreRefusedSayingWhere) {
    // Example 2's first row of 2 straight strands, at 36 in (36 x 0.0254 = 0.9144 m, 0.914 m at
    // the three places of the levels' "Elev,m" column in a metric design).
    struct Case {
        int units;
        const char* where;
    };
    for (const Case& c : {Case{kUnitsUS, "36 in"}, Case{kUnitsMetric, "0.914 m"}}) {
        auto design = Example(SeedAdjacentBox, c.units);
        int level = 0;
        while (level < design->m_nTemplateRowCount &&
               design->m_aEndRows[level][kRowStraightCount] != 2)
            ++level;
        ASSERT_LT(level, design->m_nTemplateRowCount) << "a row of 2 straight strands";
        ASSERT_EQ(design->m_aEndRows[level][kRowStraightElevation], 36.0);
        Bytes saved = Save(*design);
        Poke(saved, OffsetOf(*design, &design->m_aEndRows[level][kRowStraightCount]), 0.0);
        Poke(saved, OffsetOf(*design, &design->m_aDrapeRows[level][kRowStraightCount]), 0.0);
        std::string refusal;
        EXPECT_EQ(Open(saved, refusal), nullptr);
        EXPECT_EQ(refusal, std::string("Unexpected file format.\nThe strand groups (31 strands) do "
                                       "not match the strand pattern (29 strands): at ") +
                               c.where +
                               " above the girder bottom at the girder end the groups hold 2 "
                               "strands, the pattern none.");
    }
    auto example = Example(SeedAdjacentBox);
    int row = 0;
    while (row < example->m_nTemplateRowCount && example->m_aEndRows[row][kRowStraightCount] != 2)
        ++row;
    Bytes bytes;
    std::string message;

    // Nor is such a design saved: its file would not open again.
    {
        auto changed = Example(SeedAdjacentBox);
        changed->m_aEndRows[row][kRowStraightCount] = 0;
        changed->m_aDrapeRows[row][kRowStraightCount] = 0;
        const std::string path = temp.Path("saved.kdx");
        host.ClearMessages();
        EXPECT_FALSE(changed->DoSave(path));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_TRUE(host.Messages()[0].text.starts_with(
            "Failed to save document. The strand groups (31 strands) do not match"))
            << host.Messages()[0].text;
        EXPECT_FALSE(std::filesystem::exists(path));
    }

    // A group of three strands is no group the builder makes.
    bytes = Save(*example);
    Poke(bytes, OffsetOf(*example, &example->m_aStrandGroup[4][kGroupStrands]), 3.0);
    EXPECT_EQ(Open(bytes, message), nullptr);
    EXPECT_EQ(message,
              "Unexpected file format.\nStrand group 5 holds 3 strands; a group is one strand or "
              "a pair.");

    // A force entry takes neither the rows nor the groups: they are not compared.
    example->m_nPretensionEntryMode = kEntryPrestressForce;
    example->m_dPForceJacking = 900;
    example->m_dPForceCgEnd = example->m_dPForceCgMid = 6;
    bytes = Save(*example);
    Poke(bytes, OffsetOf(*example, &example->m_aEndRows[row][kRowStraightCount]), 0.0);
    EXPECT_NE(Open(bytes, message), nullptr) << message;
}

// Totals a file holds beside its rows and groups (the strand count, the centroids, the top
// strands pulled apart, the draped flag) are derived on opening: stale ones change nothing, and
// the report is the same before and after a save.
TEST_F(PatternTotalsTest, StaleTotalsAreDerivedSoTheReportIsTheSameAfterASave) {
    for (int n : {SeedSimpleSpan, SeedAdjacentBox, SeedContinuous}) {
        SCOPED_TRACE("example " + std::to_string(n));
        auto example = Example(n);
        std::string message;
        const CKordelDoc* asSaved = Open(Save(*example), message);
        ASSERT_NE(asSaved, nullptr) << message;
        const std::string report = FormatResultsExport(*asSaved);
        Bytes bytes = Save(*example);
        Poke(bytes, OffsetOf(*example, &example->m_nStrandCount), std::int32_t{35});
        Poke(bytes, OffsetOf(*example, &example->m_nTopPullStrandCount), std::int32_t{7});
        Poke(bytes, OffsetOf(*example, &example->m_dStrandCgEnd), 40.0);
        Poke(bytes, OffsetOf(*example, &example->m_dStrandCgMid), 1.0);
        Poke(bytes, OffsetOf(*example, &example->m_nDrapedStrandRows),
             std::uint8_t(example->m_nDrapedStrandRows == 0 ? 1 : 0));
        CKordelDoc* opened = Open(bytes, message);
        ASSERT_NE(opened, nullptr) << message;
        EXPECT_EQ(opened->m_nStrandCount, example->m_nStrandCount);
        EXPECT_EQ(opened->m_dStrandCgEnd, example->m_dStrandCgEnd);
        EXPECT_EQ(opened->m_dStrandCgMid, example->m_dStrandCgMid);
        EXPECT_EQ(opened->m_nTopPullStrandCount, example->m_nTopPullStrandCount);
        EXPECT_EQ(opened->m_nDrapedStrandRows, example->m_nDrapedStrandRows);
        EXPECT_EQ(FormatResultsExport(*opened), report);
        CKordelDoc* reopened = Open(Save(*opened), message);
        ASSERT_NE(reopened, nullptr) << message;
        EXPECT_EQ(FormatResultsExport(*reopened), report);
    }
}

// What was edited group by group (debonded lengths, pulls, places) stays as the file holds it.
// Strands the template has no place for, which the builder leaves out of the groups, are no
// pattern a dialog takes: a design holding them is neither saved nor opened, with the level that
// holds too many.
TEST_F(PatternTotalsTest, GroupsAsEditedOpenAsSavedAndACrowdedLevelNeither) {
    auto edited = Example(SeedSimpleSpan);
    edited->m_aStrandGroup[2][kGroupDebondEnd] = 6.5;
    edited->m_aStrandGroup[3][kGroupDebondMid] = 2.0;
    edited->m_aStrandGroup[5][kGroupPullFraction] = 0.7;
    edited->m_aStrandGroup[6][kGroupLocation] = 4.25;
    edited->RunAnalysis();
    const Bytes saved = Save(*edited);
    std::string message;
    CKordelDoc* opened = Open(saved, message);
    ASSERT_NE(opened, nullptr) << message;
    EXPECT_TRUE(std::equal(std::begin(opened->m_aStrandGroup), std::end(opened->m_aStrandGroup),
                           std::begin(edited->m_aStrandGroup)));
    EXPECT_EQ(Save(*opened), saved);
    const std::string report = FormatResultsExport(*opened);
    CKordelDoc* reopened = Open(Save(*opened), message);
    ASSERT_NE(reopened, nullptr) << message;
    EXPECT_EQ(FormatResultsExport(*reopened), report);

    auto crowded = Example(SeedSimpleSpan);
    const Bytes good = Save(*crowded);
    const double positions = crowded->m_adStrandTemplate[0][kTemplatePositions];
    const double strands = crowded->m_aEndRows[0][kRowStraightCount] + 30;  // beyond its places
    crowded->m_aEndRows[0][kRowStraightCount] = strands;
    crowded->m_aDrapeRows[0][kRowStraightCount] = strands;
    crowded->RebuildStrandGroups();
    ASSERT_GT(crowded->m_nStrandsLeftOut, 0);
    const std::string refusal = "Level 1: " + FormatNumber(strands) +
                                " straight strands at the girder end are more than the " +
                                FormatNumber(positions) + " positions the level holds.";
    try {
        design_file::WriteDesign(*crowded, kDesignFileVersion);
        ADD_FAILURE() << "a crowded level saved";
    } catch (const platform::ArchiveError& e) {
        EXPECT_EQ(std::string(e.what()), refusal);
    }
    Bytes bytes = good;
    Poke(bytes, OffsetOf(*crowded, &crowded->m_aEndRows[0][kRowStraightCount]), strands);
    Poke(bytes, OffsetOf(*crowded, &crowded->m_aDrapeRows[0][kRowStraightCount]), strands);
    EXPECT_EQ(Open(bytes, message), nullptr);
    EXPECT_EQ(message, "Unexpected file format.\n" + refusal);
}

// A level's refusal counts its strands and positions, one in the singular, the verb agreeing.
TEST(PatternCapacity, ARefusalCountsOneInTheSingular) {
    struct Case {
        double straight, draped, drapedAtDrape;  // the level's counts
        double positions, drapedPositions;       // what its template row holds
        const char* refusal;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0,
         "Level 1: 1 straight strand at the girder end is more than the 0 positions the level "
         "holds."},
        {2, 0, 0, 1, 1,
         "Level 1: 2 straight strands at the girder end are more than the 1 position the level "
         "holds."},
        {0, 0, 1, 2, 0,
         "Level 1: 1 draped strand at the drape point is more than the 0 positions the level "
         "holds."},
        {1, 1, 1, 1, 1,
         "Level 1: 2 strands at the girder end are more than the 1 position the level holds."},
        {0, 0, 0, 1, 1, ""},
    };
    for (const Case& c : cases) {
        StrandPatternRow end{}, drape{};
        StrandTemplate strandTemplate{};
        end[kRowStraightCount] = drape[kRowStraightCount] = c.straight;
        end[kRowDrapedCount] = c.draped;
        drape[kRowDrapedCount] = c.drapedAtDrape;
        strandTemplate[0][kTemplatePositions] = c.positions;
        strandTemplate[0][kTemplateDrapedPositions] = c.drapedPositions;
        EXPECT_EQ(PatternCapacityFault(1, &end, &drape, strandTemplate), c.refusal);
    }
}

// The losses and the effective prestress take Aps from the strands analysed, those of the groups,
// whatever count a dialog or a file left: an analysis gives what a second one gives. So does the
// restraint of a continuous girder, whose stage comes before the prestress stages recount.
TEST_F(PatternTotalsTest, TheAnalysisCountsTheStrandsOfTheGroups) {
    for (int n : {SeedAdjacentBox, SeedContinuous}) {
        SCOPED_TRACE("example " + std::to_string(n));
        auto example = Example(n);
        const std::string report = FormatResultsExport(*example);
        const double area = example->m_dStrandArea;
        const int strands = example->m_nStrandCount;  // 31 and 36, those of the groups
        example->m_nStrandCount = strands - 2;
        example->RunAnalysis();
        EXPECT_EQ(example->m_dStrandArea, area);
        EXPECT_EQ(example->m_nStrandCount, strands);
        EXPECT_EQ(FormatResultsExport(*example), report);
    }
}

}  // namespace
}  // namespace kordel::test
