// The library commands through the Libraries menu: Section Library opens the section library to
// keep it, and the design stays as it was to the last byte. And the section dialogs as they join
// Geometry: every section the generator offers, taken into a design, saves and opens to the same
// report; a library section that contradicts itself is not picked into one.
#include <gtest/gtest.h>

#include <regex>

#include "dialogs/input/geometry_dlg.h"
#include "dialogs/libraries/section_lib_dlg.h"
#include "dialogs/libraries/section_prop_dlg.h"
#include "dialogs/libraries/section_prop_gen_dlg.h"
#include "document/kordel_doc.h"
#include "libraries/library_folders.h"
#include "libraries/section_generator.h"
#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/ini.h"
#include "report/results_export.h"
#include "tests/app/desktop_test_support.h"
#include "tests/libraries/library_fixtures.h"

namespace kordel::test {
namespace {

using platform::ui::DialogDriver;

class LibraryCommandTest : public DesktopTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
    /// Geometry, its "Properties...", and `properties` played in the section properties dialog;
    /// then OK in Geometry, or Cancel when `cancel`.
    void ThroughProperties(std::function<void(DialogDriver&)> properties, bool cancel = false) {
        toolkit.QueueDialog([&](DialogDriver& d) {
            toolkit.QueueDialog(properties);
            EXPECT_TRUE(d.Click(IDC_GEOM_PROPERTIES));
            cancel ? d.Cancel() : d.Ok();
        });
        ASSERT_TRUE(Choose(ID_INPUT_GEOMETRY));
    }
    /// The export of the open design, its page header's file name masked.
    std::string Export() {
        static const std::regex name(R"(Filename: [^\r]*)");
        return std::regex_replace(FormatResultsExport(*Doc()), name, "Filename: F");
    }
};

TEST_F(LibraryCommandTest, BeamSectionsKeepsTheLibraryAndLeavesTheDesignAlone) {
    EXPECT_FALSE(Query(ID_LIBRARIES_BEAM_SECTIONS).enabled) << "no design open";
    const std::string saved = SavedDesign("bridge.kdx");
    toolkit.QueueDialog([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Section Library");
        EXPECT_TRUE(d.IsVisible(IDC_SECLIB_NEW));
        EXPECT_TRUE(d.IsVisible(IDC_SECLIB_IMPORT));
        EXPECT_FALSE(d.IsVisible(platform::ui::kIdOk));
        EXPECT_EQ(d.Text(IDC_SECLIB_HEIGHT_LABEL), "Height,m:") << "the design's units";
        d.Cancel();
    });
    // Shown in the design's units (set here alone, and back before the design is saved again).
    Doc()->m_nUnits = kUnitsMetric;
    ASSERT_TRUE(Choose(ID_LIBRARIES_BEAM_SECTIONS));
    Doc()->m_nUnits = kUnitsUS;
    EXPECT_FALSE(Doc()->IsModified());
    host.QueueFileName(temp / "again.kdx");
    Choose(ID_FILE_SAVE_AS);
    EXPECT_EQ(platform::ReadWholeFile(temp / "again.kdx"), platform::ReadWholeFile(saved));
}

// Each type of the generator with each of its fillet options, in a US and a metric design:
// generated with its defaults (the type change generates at once) and taken through Section
// Properties into example 1, the design saves, opens again and gives the same export. The
// U-beam of type A once came with a template location of -0.526 in, and its design could not be
// saved.
TEST_F(LibraryCommandTest, EveryGeneratorDefaultTakenIntoADesignSavesAndOpensToTheSameExport) {
    const char* const types[kGeneratorTypeCount] = {
        "I-Girder/Bulb-tee", "Box beam",           "U-Beam Type A",  "U-Beam Type B",
        "Voided/solid slab", "Double tee/channel", "Decked Bulb-tee"};
    for (int units : {kUnitsUS, kUnitsMetric}) {
        for (int type = 0; type < kGeneratorTypeCount; ++type) {
            const bool fillets = type == kGenIGirder || type == kGenDeckedBulbTee;
            for (int option = 0; option < (fillets ? 4 : 1); ++option) {
                SCOPED_TRACE(std::string(types[type]) + ", fillet option " +
                             std::to_string(option) + (units == kUnitsUS ? ", US" : ", metric"));
                NewDesign();
                Doc()->m_nUnits = units;
                Main().m_nUnits = units;
                ThroughProperties([&](DialogDriver& properties) {
                    toolkit.QueueDialog([&](DialogDriver& generator) {
                        generator.Choose(IDC_GEN_TYPE, types[type]);
                        if (option & 1) generator.Click(IDC_GEN_WEB_FILLETS);
                        if (option & 2) generator.Click(IDC_GEN_FLANGE_FILLETS);
                        generator.Ok();
                    });
                    EXPECT_TRUE(properties.Click(IDC_SECTION_GENERATE));
                    properties.Ok();
                    EXPECT_TRUE(properties.Ended()) << "the section agrees with itself";
                });
                ASSERT_EQ(Doc()->m_nSectionType, SectionTypeOfGenerator(type));
                EXPECT_TRUE(Messages().empty()) << Messages().front();
                const std::string before = Export();
                const std::string path = temp / "generated.kdx";
                host.QueueFileName(path);
                ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
                ASSERT_TRUE(Messages().empty()) << Messages().front();
                Open(path);
                ASSERT_TRUE(Messages().empty()) << Messages().front();
                EXPECT_EQ(Doc()->GetPathName(), path);
                EXPECT_TRUE(Export() == before) << "the export after the save";
            }
        }
    }
}

// A library file whose section contradicts itself is refused at the click, with its reason, and
// again at OK, which leaves the library open: nothing of it comes into the design.
TEST_F(LibraryCommandTest, ASectionThatContradictsItselfIsNotPickedIntoTheDesign) {
    const std::string library =
        ResolveLibraryFolder(platform::kIniKeyLibraryFolder, kSectionLibraryDefaultSuffix);
    platform::CreateFolders(library);
    platform::WriteFileAtomically(platform::JoinPath(library, "Wide.ksl"),
                                  ContradictingKslFixture("Wide flange"));
    NewDesign();
    const std::vector<std::uint8_t> design = DesignBytes();
    const std::string refusal =
        std::string("Unexpected file format.\nSection Wide flange: ") + kContradictingKslReason;
    ThroughProperties(
        [&](DialogDriver& properties) {
            toolkit.QueueDialog([&](DialogDriver& lib) {
                lib.Choose(IDC_SECLIB_FILES, "Wide.ksl");
                EXPECT_EQ(Messages(), std::vector<std::string>{refusal});
                EXPECT_NE(lib.Text(IDC_SECLIB_NAME), "Wide flange") << "the section before";
                lib.Ok();
                EXPECT_FALSE(lib.Ended());
                EXPECT_EQ(Messages(), (std::vector<std::string>{refusal, refusal}));
                lib.Cancel();
            });
            EXPECT_TRUE(properties.Click(IDC_SECTION_LIBRARY));
            properties.Cancel();
        },
        true);
    EXPECT_TRUE(DesignBytes() == design);
    EXPECT_FALSE(Doc()->IsModified());
}

// A library section whose bottom template row holds no position (the older layouts' files have
// such rows): taken into the design, its pattern of one strand stands in the lowest row that has
// a position, and the design saves and opens. (The strand once went into the empty row, and the
// design could not be saved.)
TEST_F(LibraryCommandTest, ASectionWhoseBottomRowHoldsNoPositionIsTakenIntoADesignThatSaves) {
    const std::string library =
        ResolveLibraryFolder(platform::kIniKeyLibraryFolder, kSectionLibraryDefaultSuffix);
    platform::CreateFolders(library);
    SectionLibRecord record;
    CopySectionFromDesign(*BuiltExample(SeedSimpleSpan), record);
    record.m_strName = "Empty bottom";
    record.m_adStrandTemplate[0][kTemplatePositions] = 0;
    record.m_adStrandTemplate[0][kTemplateDrapedPositions] = 0;
    CSectionLibDoc file;
    static_cast<SectionLibRecord&>(file) = record;
    ASSERT_TRUE(file.OnSaveDocument(platform::JoinPath(library, "Empty bottom.ksl")));

    NewDesign();
    ThroughProperties([&](DialogDriver& properties) {
        toolkit.QueueDialog([&](DialogDriver& lib) {
            lib.Choose(IDC_SECLIB_FILES, "Empty bottom.ksl");
            lib.Ok();
            EXPECT_TRUE(lib.Ended());
        });
        EXPECT_TRUE(properties.Click(IDC_SECTION_LIBRARY));
        properties.Ok();
        EXPECT_TRUE(properties.Ended());
    });
    ASSERT_EQ(Doc()->m_strSectionName, "Empty bottom");
    EXPECT_EQ(Doc()->m_aEndRows[0][kRowStraightCount], 0.0) << "the row of no position";
    EXPECT_EQ(Doc()->m_aEndRows[1][kRowStraightCount], 1.0) << "the lowest with one";
    EXPECT_EQ(Doc()->m_nStrandCount, 1);
    const std::string path = temp / "empty-bottom.kdx";
    host.QueueFileName(path);
    host.ClearMessages();
    ASSERT_TRUE(Choose(ID_FILE_SAVE_AS));
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    const std::string before = Export();
    Open(path);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_TRUE(Export() == before) << "the export after the save";
}

}  // namespace
}  // namespace kordel::test
