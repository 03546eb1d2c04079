/*
 * Tests where the user's documents and configuration folders are found from HOME,
 * XDG_DOCUMENTS_DIR, XDG_CONFIG_HOME and user-dirs.dirs, along with CreateFolders, JoinPath,
 * AsFolder and ProgramFolder. The FoldersTest fixture points HOME at a temporary folder and clears
 * both XDG variables through ScopedEnv objects, so each case sees only what it sets itself.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/platform_test_support.h"

namespace platform {
namespace {

// stat follows links, so a link to a folder counts as a folder. The result is false for a missing
// name.
bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

/// HOME in a temporary folder, XDG_CONFIG_HOME and XDG_DOCUMENTS_DIR cleared.
class FoldersTest : public ::testing::Test {
  protected:
    FoldersTest()
        : m_home("HOME", m_dir.path()),
          m_config("XDG_CONFIG_HOME", std::nullopt),
          m_documents("XDG_DOCUMENTS_DIR", std::nullopt) {
        // .config is made up front so that cases can write user-dirs.dirs without creating the
        // folder first.
        CreateFolders(m_dir / ".config");
    }

    // m_dir must stay declared first: members are built in declaration order, and m_home's
    // initializer reads m_dir.path().
    platform_test::TempFolder m_dir;
    platform_test::ScopedEnv m_home;
    platform_test::ScopedEnv m_config;
    platform_test::ScopedEnv m_documents;
};

TEST_F(FoldersTest, DocumentsFolderComesFromTheEnvironmentThenUserDirsThenHome) {
    struct Case {
        std::optional<std::string> env;       // XDG_DOCUMENTS_DIR
        std::optional<std::string> userDirs;  // content of ~/.config/user-dirs.dirs
        std::string expected;                 // below HOME
        const char* why;
    };
    const std::string home = m_dir.path();
    // The environment value wins over the file, and $HOME is expanded in both. A relative value,
    // an unquoted or unclosed entry, or a commented line all fall back to $HOME/Documents. A
    // trailing slash is dropped, escaped quotes are unescaped, and "$HOME" alone gives home
    // itself, so the expected suffix is empty.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "/Documents", "nothing set: $HOME/Documents"},
        {home + "/Papers/", std::nullopt, "/Papers", "environment, trailing slash dropped"},
        {"$HOME/Env", "XDG_DOCUMENTS_DIR=\"$HOME/File\"\n", "/Env", "environment first"},
        {"relative/path", std::nullopt, "/Documents", "relative environment value ignored"},
        {std::nullopt,
         "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "/Dokumente", "user-dirs entry among others"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"" + home + "/Abs Folder/\"\n", "/Abs Folder",
         "absolute user-dirs entry"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "/My \"Docs\"",
         "escaped quotes"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME\"\n", "", "documents folder is home itself"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=$HOME/Unquoted\n", "/Documents", "unquoted: malformed"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"$HOME/Unclosed\n", "/Documents", "unclosed quote"},
        {std::nullopt, "XDG_DOCUMENTS_DIR=\"Relative\"\n", "/Documents", "relative entry"},
        {std::nullopt, "#XDG_DOCUMENTS_DIR=\"$HOME/Commented\"\n", "/Documents", "comment"},
    };
    for (const Case& c : cases) {
        // Sets or clears XDG_DOCUMENTS_DIR for this case only.
        platform_test::ScopedEnv env("XDG_DOCUMENTS_DIR", c.env);
        if (c.userDirs)
            platform_test::WriteText(m_dir / ".config/user-dirs.dirs", *c.userDirs);
        else
            std::remove((m_dir / ".config/user-dirs.dirs").c_str());
        EXPECT_EQ(UserDocumentsFolder(), home + c.expected) << c.why;
    }
}

// A user-dirs.dirs that is a named pipe with no writer, or a socket, is no file: the default
// documents folder, at once (the pipe used to be waited on for ever when the program started).
TEST_F(FoldersTest, AUserDirsFileThatIsNoFileIsPassedOverAtOnce) {
    const std::string userDirs = m_dir / ".config/user-dirs.dirs";
    const std::string expected = m_dir / "Documents";
    ASSERT_EQ(::mkfifo(userDirs.c_str(), 0600), 0);
    // The child arms a ten-second alarm. If the pipe were waited on, SIGALRM would end the child
    // and the exit-code check would fail instead of hanging the run.
    EXPECT_EXIT(
        {
            ::alarm(10);
            std::_Exit(UserDocumentsFolder() == expected ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // The pipe is removed first so that a socket can be bound under the same name.
    ASSERT_EQ(std::remove(userDirs.c_str()), 0);
    const platform_test::BoundSocket socket(userDirs);
    EXPECT_EQ(UserDocumentsFolder(), expected);
}

TEST_F(FoldersTest, ConfigHomeDecidesWhereUserDirsAndOurConfigLive) {
    platform_test::TempFolder config;
    platform_test::ScopedEnv env("XDG_CONFIG_HOME", config.path());
    platform_test::WriteText(config / "user-dirs.dirs",
                             "XDG_DOCUMENTS_DIR=\"$HOME/FromConfigHome\"\n");
    // user-dirs.dirs is read from XDG_CONFIG_HOME, while $HOME still expands to the fixture's
    // HOME.
    EXPECT_EQ(UserDocumentsFolder(), m_dir / "FromConfigHome");
    EXPECT_EQ(UserConfigFolder(), config / "kordel");
}

TEST_F(FoldersTest, ConfigFolderDefaultsBelowHome) {
    EXPECT_EQ(UserConfigFolder(), m_dir / ".config/kordel");
}

TEST_F(FoldersTest, KordelUserFolderIsBelowDocumentsAndEndsInASlash) {
    // The folder is found under the default documents folder and ends in a slash.
    EXPECT_EQ(KordelUserFolder(), m_dir / "Documents/Dravnick Technologies/Kordel V4/");
}

TEST_F(FoldersTest, CreateFoldersMakesEveryLevel) {
    const std::string deep = m_dir / "a/b c/d";
    // CreateFolders returns true whenever the folder exists at the end, including when it was
    // already there.
    EXPECT_TRUE(CreateFolders(deep));
    EXPECT_TRUE(IsFolder(deep));
    EXPECT_TRUE(CreateFolders(deep + "/"));  // existing, trailing slash
    EXPECT_TRUE(CreateFolders(KordelUserFolder()));
    EXPECT_TRUE(IsFolder(m_dir / "Documents/Dravnick Technologies/Kordel V4"));

    platform_test::WriteText(m_dir / "file", "");
    // The result is false when the name is a file or lies below one, and nothing is created. An
    // empty name is also false.
    EXPECT_FALSE(CreateFolders(m_dir / "file"));
    EXPECT_FALSE(CreateFolders(m_dir / "file/below"));
    EXPECT_FALSE(platform_test::Exists(m_dir / "file/below"));
    EXPECT_FALSE(CreateFolders(""));
}

TEST(FoldersPaths, JoinPathUsesExactlyOneSlash) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // Slashes at the join collapse to one. An empty side yields the other side unchanged, and a
    // trailing slash on the second part is kept.
    const Case cases[] = {
        {"/home/u", "Documents", "/home/u/Documents"},
        {"/home/u/", "Documents", "/home/u/Documents"},
        {"/home/u//", "/Documents", "/home/u/Documents"},
        {"/", "etc", "/etc"},
        {"", "rel", "rel"},
        {"/home/u", "", "/home/u"},
        {"a", "b/c/", "a/b/c/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinPath(c.a, c.b), c.joined) << "\"" << c.a << "\" + \"" << c.b << "\"";
}

TEST(FoldersPaths, AsFolderEndsInOneSeparator) {
    // One slash is added only when the name lacks it, and an empty name stays empty.
    EXPECT_EQ(AsFolder("/data"), "/data/");
    EXPECT_EQ(AsFolder("/data/"), "/data/");
    EXPECT_EQ(AsFolder("/"), "/");
    EXPECT_EQ(AsFolder(""), "");
    EXPECT_EQ(JoinPath(AsFolder("/data"), "X.ksl"), "/data/X.ksl");
}

TEST(FoldersPaths, ProgramFolderIsTheAbsoluteFolderOfThisProgram) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(IsFolder(folder));
    // program_invocation_short_name is the program's name without its folder, so the program file
    // must lie in the reported folder.
    EXPECT_TRUE(platform_test::Exists(folder + program_invocation_short_name)) << folder;
}

}  // namespace
}  // namespace platform
