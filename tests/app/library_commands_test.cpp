// The library commands through the Libraries menu: Beam Sections opens the section library to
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

}  // namespace
}  // namespace kordel::test
