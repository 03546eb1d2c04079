// The library folders from "private.ini" and the file names made from record names.
#include "libraries/library_folders.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/folders.h"
#include "platform/ini.h"
#include "platform/platform_test_support.h"

namespace kordel {
namespace {

/// The user's documents folder in a temporary folder, with the program's folder that holds
/// "private.ini".
class LibraryFoldersTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so m_dir exists before the three ScopedEnv members
    // read its path; the environment is redirected before the body runs.
    LibraryFoldersTest()
        : m_home("HOME", m_dir.path()),
          m_config("XDG_CONFIG_HOME", m_dir / ".config"),
          m_documents("XDG_DOCUMENTS_DIR", m_dir / "Documents") {
        // Creates the program's user folder as the redirected environment now names it, before the
        // ini is pointed at its file, so values written back have somewhere to land.
        platform::CreateFolders(platform::KordelUserFolder());
        m_ini.SetUserFile(platform::kIniFileName);
    }

    // "(missing)" lets a test tell a key that is absent from one that holds "null" or empty text.
    std::string Stored(const char* key) const {
        return m_ini.GetString(platform::kIniSectionOptions, key, "(missing)");
    }
    void Store(const char* key, const char* value) {
        // A failed ASSERT in this void helper ends only the helper; the calling test goes on.
        ASSERT_TRUE(m_ini.WriteString(platform::kIniSectionOptions, key, value));
    }

    // Must stay declared before m_home, m_config and m_documents, which take their paths from it
    // during construction.
    platform_test::TempFolder m_dir;
    platform_test::ScopedEnv m_home;
    platform_test::ScopedEnv m_config;
    platform_test::ScopedEnv m_documents;
    platform::CIni m_ini;
};

TEST_F(LibraryFoldersTest, NullAnEmptyValueOrNoValueIsTheDefaultFolderAndIsWrittenBack) {
    const std::string documents = m_dir / "Documents";
    EXPECT_EQ(ResolveLibraryFolder(platform::kIniKeyLibraryFolder, kSectionLibraryDefaultSuffix),
              documents + "/Dravnick Technologies/Kordel V4/Section Library/");
    // Resolving writes the "null" marker back, so the key now exists.
    EXPECT_EQ(Stored(platform::kIniKeyLibraryFolder), "null") << "the key exists afterwards";
    EXPECT_EQ(Stored(platform::kIniKeyTruckLibraryFolder), "(missing)")
        << "resolving the section folder leaves the vehicle key alone";

    // A stored "null" resolves the same way as no key at all, here through the vehicle key and its
    // default suffix.
    Store(platform::kIniKeyTruckLibraryFolder, "null");
    EXPECT_EQ(
        ResolveLibraryFolder(platform::kIniKeyTruckLibraryFolder, kVehicleLibraryDefaultSuffix),
        documents + "/Dravnick Technologies/Kordel V4/Vehicle Library/");

    // A key with no text names no folder; file names would resolve against the current one.
    Store(platform::kIniKeyLibraryFolder, "");
    EXPECT_EQ(ResolveLibraryFolder(platform::kIniKeyLibraryFolder, kSectionLibraryDefaultSuffix),
              documents + "/Dravnick Technologies/Kordel V4/Section Library/");
    // Empty text is rewritten as "null", like a missing key.
    EXPECT_EQ(Stored(platform::kIniKeyLibraryFolder), "null");
}

TEST_F(LibraryFoldersTest, AnyOtherValueIsTheFolderEndingInASeparator) {
    struct Case {
        const char* stored;
        const char* folder;
        const char* why;
    };
    // Only the exact text "null" or empty text means the default folder; any other text is the
    // folder itself, given a trailing "/" when it has none.
    const Case cases[] = {
        {"/data/sections/", "/data/sections/", "a folder"},
        {"/data/sections", "/data/sections/", "a folder stored without its separator"},
        {"NULL", "NULL/", "the marker is case-sensitive"},
        {"Null", "Null/", "the marker is case-sensitive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Store(platform::kIniKeyLibraryFolder, c.stored);
        EXPECT_EQ(
            ResolveLibraryFolder(platform::kIniKeyLibraryFolder, kSectionLibraryDefaultSuffix),
            c.folder);
        // The stored text is left as typed: only the default case writes back.
        EXPECT_EQ(Stored(platform::kIniKeyLibraryFolder), c.stored) << "nothing written";
    }
}

TEST(LibraryFileName, ForbiddenCharactersAreDroppedAndNothingElseChanges) {
    struct Case {
        std::string name;
        const char* extension;
        std::string file;
    };
    const Case cases[] = {
        {"A/B:C|D", kSectionFileExtension, "ABCD.ksl"},
        {"\\/:*?\"<>|", kSectionFileExtension, ".ksl"},
        {"...", kSectionFileExtension, "....ksl"},
        {"PCI BT-72 (Mod)", kSectionFileExtension, "PCI BT-72 (Mod).ksl"},
        {"HL-93", kVehicleFileExtension, "HL-93.ktl"},
        // A NUL would end the path early, losing the extension.
        {std::string("AB\0CD", 5), kVehicleFileExtension, "ABCD.ktl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeLibraryFileName(c.name, c.extension), c.file) << c.file;
    }
}

}  // namespace
}  // namespace kordel
