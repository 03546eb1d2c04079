/*
 * Tests the file layer (ReadWholeFile, IsSameFile, WritesReplaceEachOther, WriteFileAtomically and
 * FileNameFault) against real files, links, pipes, sockets and character devices made in a
 * temporary folder. Each failing case goes through CauseOf, which checks both the FileError cause
 * and the exact message text. Most write cases then list the folder's entries to show that nothing
 * was created or left behind. Cases that need another user's rights or a changed resource limit
 * run their code in a separate process, through ExpectAsUnprivilegedUser or EXPECT_EXIT, so the
 * test process keeps its own state.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <thread>

#include "platform/platform_test_support.h"
#include "platform/text_encoding.h"

namespace platform {
namespace {

// Turns text into the byte vector that ReadWholeFile returns, so results compare directly with
// EXPECT_EQ. Each char, including embedded zero bytes, becomes one byte.
std::vector<std::uint8_t> AsBytes(const std::string& s) {
    return {s.begin(), s.end()};
}

/// The cause of the FileError that `f` throws; fails the test when it throws none.
template <class F>
std::optional<FileError::Cause> CauseOf(F f, std::string* what = nullptr) {
    try {
        f();
    } catch (const FileError& e) {
        // The message is stored only when a FileError is caught. Any other exception passes on out
        // of CauseOf.
        if (what != nullptr) *what = e.what();
        return e.cause();
    }
    // Reached only when f returned normally. The nullopt returned here never equals an expected
    // cause, so the caller's EXPECT_EQ fails as well.
    ADD_FAILURE() << "no FileError thrown";
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(FileIoRead, ReadsWholeFileIncludingZeroBytes) {
    platform_test::TempFolder dir;
    const std::string content("line 1\n\0\xFF tail", 14);
    platform_test::WriteText(dir / "a.kdx", content);
    EXPECT_EQ(ReadWholeFile(dir / "a.kdx"), AsBytes(content));

    // An empty file gives an empty vector, not an error.
    platform_test::WriteText(dir / "empty.kdx", "");
    EXPECT_TRUE(ReadWholeFile(dir / "empty.kdx").empty());
}

TEST(FileIoRead, MissingFileIsNotFoundWithThePathInTheMessage) {
    platform_test::TempFolder dir;
    std::string what;
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(dir / "missing.kdx"); }, &what),
              FileError::Cause::NotFound);
    // The operator / binds tighter than +, so the full path is built first and the sentence is
    // then appended to it.
    EXPECT_EQ(what, dir / "missing.kdx" + " was not found.");
    // A name whose parent folder is missing is reported with the same NotFound cause.
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(dir / "no-folder/missing.kdx"); }),
              FileError::Cause::NotFound);
}

// The message is program text (Windows-1252, as every message box takes it); the error keeps the
// path's own UTF-8 bytes.
TEST(FileIoRead, TheMessageShowsAUtf8NameAsProgramText) {
    platform_test::TempFolder dir;
    // The literal is split so that the hex escape stops before "c", which is itself a hex digit
    // and would otherwise be taken into the escape.
    const std::string path = dir /
                             "Br\xC3\xBC"
                             "cke.kdx";
    try {
        ReadWholeFile(path);
        // Reached only when the read of a missing name threw nothing.
        ADD_FAILURE() << "no FileError thrown";
    } catch (const FileError& e) {
        // The expected text is split for the same reason: "c" would extend the "\xFC" escape.
        EXPECT_EQ(std::string(e.what()), dir /
                                             "Br\xFC"
                                             "cke.kdx was not found.");
        // path() keeps the bytes exactly as they were passed in, unlike what().
        EXPECT_EQ(e.path(), path);
    }
}

TEST(FileIoRead, FolderIsNotReadAsAFile) {
    platform_test::TempFolder dir;
    std::string what;
    // The temporary folder itself is passed, not a name inside it.
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(dir.path()); }, &what), FileError::Cause::Folder);
    EXPECT_EQ(what, dir.path() + " is a folder, not a file.");
}

// A name that stands for no regular file is refused before it is opened, saying what it is: a
// socket used to give "An error occurred while reading ...: no such device or address." from
// the open, and a pipe is not waited on. A link to any of them is taken for what it leads to.
TEST(FileIoRead, WhatIsNoRegularFileIsRefusedUnopenedSayingWhatItIs) {
    platform_test::TempFolder dir;
    const platform_test::BoundSocket socket(dir / "socket");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const std::string device = platform_test::CharDevice(dir.path(), "zero", 5, "/dev/zero");
    // The link leads to the socket, so the last case expects the socket's message, which shows
    // that a link is judged by what it leads to.
    ASSERT_EQ(::symlink((dir / "socket").c_str(), (dir / "link").c_str()), 0);
    const std::pair<std::string, std::string> cases[] = {
        {dir / "socket", " is a socket, not a file."},
        {dir / "pipe", " is a pipe, not a file."},
        {device, " is a device, not a file."},
        {dir / "link", " is a socket, not a file."},
    };
    for (const auto& [path, what] : cases) {
        std::string message;
        // In C++17 a lambda cannot capture a structured binding, so an init-capture binds path
        // again by reference.
        EXPECT_EQ(CauseOf([&path = path] { ReadWholeFile(path); }, &message),
                  FileError::Cause::Other);
        // All three kinds share Cause::Other, and only the message tells them apart.
        EXPECT_EQ(message, path + what);
    }
}

TEST(FileIoRead, ReadOnlyFileIsReadableAndUnreadableFileIsAccessDenied) {
    platform_test::TempFolder dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // let the unprivileged child in
    const std::string readOnly = dir / "read-only.kdx";
    const std::string noAccess = dir / "no-access.kdx";
    platform_test::WriteText(readOnly, "design");
    platform_test::WriteText(noAccess, "secret");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    // Mode 0000 shuts out every user except root, which is why the checks below run as an
    // unprivileged user.
    ASSERT_EQ(::chmod(noAccess.c_str(), 0000), 0);

    // The lambda reports its result by returning true only when both checks pass. Each failure
    // returns false with a note on stderr.
    platform_test::ExpectAsUnprivilegedUser([&] {
        try {
            if (ReadWholeFile(readOnly) != AsBytes("design")) {
                std::cerr << "read-only file read wrong\n";
                return false;
            }
        } catch (const FileError& e) {
            std::cerr << "read-only file not readable: " << e.what() << "\n";
            return false;
        }
        try {
            ReadWholeFile(noAccess);
        } catch (const FileError& e) {
            if (e.cause() == FileError::Cause::AccessDenied &&
                std::string(e.what()) == "Access to " + noAccess + " was denied.")
                return true;
            std::cerr << "wrong error for a file without access: " << e.what() << "\n";
            return false;
        }
        // Reached only if a file without any access was read successfully.
        std::cerr << "file without access was read\n";
        return false;
    });
}

TEST(FileIoRead, AFileLargerThanAnyDesignOrLibraryIsRefusedUnread) {
    platform_test::TempFolder dir;
    const std::string path = dir / "huge.kdx";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxReadFileBytes) + 1), 0);  // sparse: no disk
    ::close(fd);
    std::string what;
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(path); }, &what), FileError::Cause::Other);
    EXPECT_EQ(what, path + " is larger than 64 MB: no design, library or settings file is.");
    // Shrinking the file to exactly kMaxReadFileBytes shows that the bound is inclusive: that size
    // is read in full, while one byte more is refused.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kMaxReadFileBytes)), 0);
    EXPECT_EQ(ReadWholeFile(path).size(), kMaxReadFileBytes) << "the limit itself is read";
}

TEST(FileIoSameFile, OneFileThroughAnyNameIsTheSameFile) {
    platform_test::TempFolder dir;
    platform_test::WriteText(dir / "a.kdx", "a");
    platform_test::WriteText(dir / "b.kdx", "b");
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0700), 0);
    ASSERT_EQ(::symlink((dir / "a.kdx").c_str(), (dir / "link").c_str()), 0);
    ASSERT_EQ(::link((dir / "a.kdx").c_str(), (dir / "hard").c_str()), 0);
    // Links to files not there yet: a write through one makes the file it leads to.
    ASSERT_EQ(::symlink("new.kdx", (dir / "to-new").c_str()), 0);
    // An absolute link inside sub leads to the relative link to-new, making a two-hop chain that
    // ends at a file not yet created.
    ASSERT_EQ(::symlink((dir / "to-new").c_str(), (dir / "sub/chain-to-new").c_str()), 0);
    ASSERT_EQ(::symlink("other.kdx", (dir / "to-other").c_str()), 0);
    struct Case {
        std::string a, b;
        bool same;
    };
    // Existing files match when they are one file, and the hard-link case shows that this goes
    // beyond comparing resolved names. Names of missing files match when they lead to the same
    // place to be created, as new.kdx does through sub/.. and through to-new. Two links to
    // different missing names do not match, and an existing file never matches a missing one.
    const Case cases[] = {
        {dir / "a.kdx", dir / "a.kdx", true},
        {dir / "a.kdx", dir / "sub/../a.kdx", true},
        {dir / "a.kdx", dir / "link", true},
        {dir / "a.kdx", dir / "hard", true},
        {dir / "a.kdx", dir / "b.kdx", false},
        {dir / "new.kdx", dir / "sub/../new.kdx", true},  // neither exists yet
        {dir / "new.kdx", dir / "other.kdx", false},
        {dir / "a.kdx", dir / "new.kdx", false},
        {dir / "new.kdx", dir / "to-new", true},
        {dir / "sub/chain-to-new", dir / "sub/../new.kdx", true},
        {dir / "to-new", dir / "to-other", false},
        {dir / "a.kdx", dir / "to-new", false},
    };
    // Streaming both names shows which pair failed.
    for (const Case& c : cases) EXPECT_EQ(IsSameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
}

// Two writes to one regular file (or to one name that is nothing yet) leave only the last; a
// device or a named pipe, through any of its names, takes both in turn.
TEST(FileIoSameFile, OnlyARegularFileOrANewOneIsReplacedByAnotherWrite) {
    platform_test::TempFolder dir;
    platform_test::WriteText(dir / "a.kdx", "a");
    ASSERT_EQ(::link((dir / "a.kdx").c_str(), (dir / "hard").c_str()), 0);
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0700), 0);
    const std::string null = platform_test::CharDevice(dir.path(), "null", 3, "/dev/null");
    ASSERT_EQ(::symlink(null.c_str(), (dir / "to-null").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("pipe", (dir / "to-pipe").c_str()), 0);
    struct Case {
        std::string a, b;
        bool replaced;
    };
    // Only the hard link to a regular file and the same new name count as replacing. A device
    // never does, even against its own name, and neither does a pipe reached through a relative
    // link or a device paired with a regular file.
    const Case cases[] = {
        {dir / "a.kdx", dir / "hard", true},
        {dir / "new.kdx", dir / "sub/../new.kdx", true},
        {dir / "a.kdx", dir / "new.kdx", false},
        {null, null, false},
        {null, dir / "to-null", false},
        {dir / "pipe", dir / "to-pipe", false},
        {null, dir / "a.kdx", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WritesReplaceEachOther(c.a, c.b), c.replaced) << c.a << " and " << c.b;
}

// ---------------------------------------------------------------------------------------------
// Writing all or nothing

TEST(FileIoWrite, CreatesAndReplacesLeavingNoTemporaryFile) {
    platform_test::TempFolder dir;
    const std::string path = dir / "design.kdx";
    // Both a std::string and a byte vector are accepted as the content.
    WriteFileAtomically(path, std::string("first version, rather long"));
    EXPECT_EQ(platform_test::ReadText(path), "first version, rather long");

    WriteFileAtomically(path, AsBytes("second"));  // shorter: nothing of the old may remain
    EXPECT_EQ(platform_test::ReadText(path), "second");
    // Only the target is listed, so no temporary name survives a successful write.
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"design.kdx"});
}

TEST(FileIoWrite, KeepsThePermissionsAndOwnerOfTheReplacedFile) {
    platform_test::TempFolder dir;
    const std::string path = dir / "shared.kdx";
    platform_test::WriteText(path, "old");
    // The mode is set to a specific value so the later stat can show it was carried over to the
    // new file.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // Root saving another user's file leaves it that user's.
    const bool root = ::geteuid() == 0;
    // Only root may give a file away with chown. Without root only the mode is checked.
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    WriteFileAtomically(path, std::string("new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
}

// lstat inspects the name itself rather than what it leads to. The result is false when the name
// is missing or is not a symbolic link.
bool IsLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void Symlink(const std::string& target, const std::string& link) {
    // A fatal assertion inside a void helper returns only from the helper, so the test goes on;
    // the streamed name shows which link failed.
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
}

TEST(FileIoWrite, SymbolicLinksAreFollowedAndKept) {
    platform_test::TempFolder dir;
    ASSERT_EQ(::mkdir((dir / "sub").c_str(), 0700), 0);
    platform_test::WriteText(dir / "sub/real.kdx", "old");
    Symlink("real.kdx", dir / "sub/link.kdx");         // relative: counts from sub/
    Symlink(dir / "sub/link.kdx", dir / "chain.kdx");  // a chain of two links
    Symlink("sub/new.kdx", dir / "dangling.kdx");      // leads to no file yet
    struct Case {
        const char* written;
        const char* file;  ///< the file that receives the text
    };
    const Case cases[] = {
        {"sub/link.kdx", "sub/real.kdx"},
        {"chain.kdx", "sub/real.kdx"},
        {"dangling.kdx", "sub/new.kdx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Each write's text is its own name, so a file's content shows which write reached it.
        WriteFileAtomically(dir / c.written, std::string(c.written));
        EXPECT_EQ(platform_test::ReadText(dir / c.file), c.written);
    }
    // Every link is still a link afterwards, so each write went to the file the link leads to, not
    // to the link.
    EXPECT_TRUE(IsLink(dir / "sub/link.kdx"));
    EXPECT_TRUE(IsLink(dir / "chain.kdx"));
    EXPECT_TRUE(IsLink(dir / "dangling.kdx"));
    // At the top level only the two links and sub remain; sub/new.kdx was made inside sub, and no
    // temporary entry is left.
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"chain.kdx", "dangling.kdx", "sub"}));
}

TEST(FileIoWrite, LinksThatLeadToNoWritableFileAreRefusedAndKept) {
    platform_test::TempFolder dir;
    ASSERT_EQ(::mkdir((dir / "folder").c_str(), 0700), 0);
    Symlink("gone/design.kdx", dir / "no-folder.kdx");
    Symlink("loop-b.kdx", dir / "loop-a.kdx");
    Symlink("loop-a.kdx", dir / "loop-b.kdx");
    Symlink("folder", dir / "to-folder");
    struct Case {
        const char* written;
        FileError::Cause cause;
        std::string message;  ///< after the path
    };
    // For the loop, only the tail of the message after the path is fixed, so every case is matched
    // as a substring.
    const Case cases[] = {
        {"no-folder.kdx", FileError::Cause::NotFound,
         " is a link to " + dir / "gone/design.kdx" + ", whose folder was not found."},
        {"loop-a.kdx", FileError::Cause::Other,
         ": too many levels of symbolic links."},  // "An error occurred while writing ..."
        {"to-folder", FileError::Cause::Folder, " is a folder, not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        std::string what;
        EXPECT_EQ(CauseOf([&] { WriteFileAtomically(dir / c.written, std::string("x")); }, &what),
                  c.cause);
        // find is used rather than equality because each expected text starts at the path and may
        // be preceded by more text.
        EXPECT_NE(what.find(dir / c.written + c.message), std::string::npos) << what;
        EXPECT_TRUE(IsLink(dir / c.written));
    }
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"folder", "loop-a.kdx", "loop-b.kdx",
                                                    "no-folder.kdx", "to-folder"}));
    // A write refused through the link to a folder put nothing inside that folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

// A name ending in '/' names a folder; a name that passes through a file as though it were a
// folder names nothing. Each is told as it is, reading or writing, and nothing is made.
TEST(FileIoNames, ANameThatTakesAFileForAFolderSaysSo) {
    platform_test::TempFolder dir;
    platform_test::WriteText(dir / "job.kdx", "design");
    struct Case {
        std::string name;
        FileError::Cause cause;
        std::string message;  ///< after the name
    };
    // One or two trailing slashes after a file give the same message, which names the file without
    // the slash. A name that passes through the file names it as the enclosing file. A slash after
    // a missing name is simply not found.
    const Case reads[] = {
        {dir / "job.kdx/", FileError::Cause::NotFound,
         " names a folder, but " + dir / "job.kdx" + " is a file."},
        {dir / "job.kdx//", FileError::Cause::NotFound,
         " names a folder, but " + dir / "job.kdx" + " is a file."},
        {dir / "job.kdx/x.kdx", FileError::Cause::NotFound,
         " lies in " + dir / "job.kdx" + ", which is a file, not a folder."},
        {dir / "new.kdx/", FileError::Cause::NotFound, " was not found."},
    };
    for (const Case& c : reads) {
        SCOPED_TRACE("read " + c.name);
        std::string what;
        EXPECT_EQ(CauseOf([&] { ReadWholeFile(c.name); }, &what), c.cause);
        EXPECT_EQ(what, c.name + c.message);
    }
    // Writing differs from reading only for the missing new.kdx/, which is refused as a Folder
    // with its own message rather than as NotFound.
    const Case writes[] = {
        {dir / "job.kdx/", FileError::Cause::NotFound,
         " names a folder, but " + dir / "job.kdx" + " is a file."},
        {dir / "job.kdx/x.kdx", FileError::Cause::NotFound,
         " lies in " + dir / "job.kdx" + ", which is a file, not a folder."},
        {dir / "new.kdx/", FileError::Cause::Folder,
         " names a folder (it ends in '/'), not a file."},
    };
    for (const Case& c : writes) {
        SCOPED_TRACE("write " + c.name);
        std::string what;
        EXPECT_EQ(CauseOf([&] { WriteFileAtomically(c.name, std::string("x")); }, &what), c.cause);
        EXPECT_EQ(what, c.name + c.message);
    }
    // Neither the file nor the folder changed after all seven refusals.
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"job.kdx"});
    EXPECT_EQ(platform_test::ReadText(dir / "job.kdx"), "design");
}

TEST(FileIoWrite, FolderIsRefusedAsAFolderAndKept) {
    platform_test::TempFolder dir;
    ASSERT_EQ(::mkdir((dir / "target").c_str(), 0700), 0);
    platform_test::WriteText(dir / "target/inside.txt", "kept");
    std::string what;
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically(dir / "target", std::string("x")); }, &what),
              FileError::Cause::Folder);
    EXPECT_EQ(what, dir / "target" + " is a folder, not a file.");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"target"});
    // The folder's content is untouched, so the refused write did not replace or empty it.
    EXPECT_EQ(platform_test::ReadText(dir / "target/inside.txt"), "kept");
}

TEST(FileIoWrite, CharacterDevicesAreWrittenInPlace) {
    platform_test::TempFolder dir;
    const std::string null = platform_test::CharDevice(dir.path(), "null", 3, "/dev/null");
    const std::string full = platform_test::CharDevice(dir.path(), "full", 7, "/dev/full");
    Symlink(null, dir / "to-null");

    // No exception for the null device, either directly or through a link.
    EXPECT_NO_THROW(WriteFileAtomically(null, std::string("report")));
    EXPECT_NO_THROW(WriteFileAtomically(dir / "to-null", std::string("report")));
    std::string what;
    // The full device fails every write as a disk without space would, and that failure surfaces
    // as DiskFull.
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically(full, std::string("report")); }, &what),
              FileError::Cause::DiskFull);
    EXPECT_EQ(what, full + " could not be written: the disk is full.");

    EXPECT_TRUE(platform_test::IsCharDevice(null));
    EXPECT_TRUE(platform_test::IsCharDevice(full));
    EXPECT_TRUE(IsLink(dir / "to-null"));
    // Only the two devices and the link may be listed, so no temporary file was left beside them.
    for (const std::string& name : dir.Entries()) {
        EXPECT_TRUE(name == "null" || name == "full" || name == "to-null") << name;
    }
}

bool IsFifo(const std::string& path) {
    struct stat st {};
    // lstat is used so that a link to a pipe does not count as a pipe.
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

TEST(FileIoWrite, NamedPipeIsWrittenToItsReaderAndRefusedWithoutOne) {
    platform_test::TempFolder dir;
    const std::string pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // No reader: refused at once rather than waited on.
    std::string what;
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically(pipe, std::string("report")); }, &what),
              FileError::Cause::Other);
    EXPECT_EQ(what, pipe + " is a pipe that nothing reads from.");
    EXPECT_TRUE(IsFifo(pipe));

    // A reader gets the text.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_NO_THROW(WriteFileAtomically(pipe, std::string("report")));
    // The zeroed buffer makes the string built from got end right after the bytes that were read.
    char got[16] = {};
    // "report" is six bytes, and the whole text must arrive in one piece.
    EXPECT_EQ(::read(reader, got, sizeof got), 6);
    EXPECT_EQ(std::string(got), "report");

    // The reader goes away before the end: an error, and the program lives on (no SIGPIPE).
    // It goes once the writer has filled the pipe (a megabyte is far more than a pipe holds, so
    // the writer is then waiting in the middle of its text), however slowly the writer starts.
    std::thread closer([reader] {
        int pending = 0;
        // The loop also ends if ioctl fails, so the thread cannot spin for ever on a bad
        // descriptor.
        while (::ioctl(reader, FIONREAD, &pending) == 0 && pending == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::close(reader);
    });
    // 1 << 20 is 1,048,576 bytes.
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically(pipe, std::string(1 << 20, 'x')); }, &what),
              FileError::Cause::Other);
    // The write returns only after the reader has been closed, and joining here ensures the thread
    // has finished before what is checked.
    closer.join();
    EXPECT_EQ(what, pipe + " is a pipe that was closed before everything was written.");
    EXPECT_TRUE(IsFifo(pipe));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"pipe"});
}

TEST(FileIoWrite, SocketIsRefusedAndKept) {
    platform_test::TempFolder dir;
    const std::string path = dir / "socket";
    const platform_test::BoundSocket socket(path);

    std::string what;
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically(path, std::string("x")); }, &what),
              FileError::Cause::Other);
    EXPECT_EQ(what, path + " is a socket, not a file.");
    struct stat st {};
    EXPECT_TRUE(::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode));
}

TEST(FileIoWrite, MissingFolderFailsWithoutCreatingAnything) {
    platform_test::TempFolder dir;
    std::string what;
    EXPECT_EQ(
        CauseOf([&] { WriteFileAtomically(dir / "gone/design.kdx", std::string("x")); }, &what),
        FileError::Cause::NotFound);
    EXPECT_NE(what.find(dir / "gone/design.kdx"), std::string::npos) << what;
    EXPECT_TRUE(dir.Entries().empty());
}

// /proc is a folder that takes no new file, and the system answers "no such file": the folder
// is there, so the message says it cannot be written (it used to say it was not found), directly
// and through a link.
TEST(FileIoWrite, AFolderThatTakesNoNewFileIsNotTakenForOneMissing) {
    if (!std::filesystem::is_directory("/proc/self")) GTEST_SKIP() << "no /proc";
    platform_test::TempFolder dir;
    Symlink("/proc/x.kdx", dir / "to-proc.kdx");
    std::string what;
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically("/proc/x.kdx", std::string("x")); }, &what),
              FileError::Cause::AccessDenied);
    EXPECT_EQ(what, "The folder of /proc/x.kdx cannot be written.");
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically(dir / "to-proc.kdx", std::string("x")); }, &what),
              FileError::Cause::AccessDenied);
    EXPECT_EQ(what,
              dir / "to-proc.kdx" + " is a link to /proc/x.kdx, whose folder cannot be written.");
    EXPECT_FALSE(std::filesystem::exists("/proc/x.kdx"));
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"to-proc.kdx"});
}

TEST(FileIoWrite, FailureWhileWritingRemovesTheTemporaryFileAndKeepsTheTarget) {
    // A file-size limit of 4 bytes makes the write of the temporary file fail half way.
    platform_test::TempFolder dir;
    const std::string path = dir / "design.kdx";
    platform_test::WriteText(path, "old design");
    auto writeWithALimit = [&] {
        // With SIGXFSZ ignored, going past the size limit makes the write fail with an error
        // instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // The soft and hard limits are both 4 bytes.
        const rlimit limit{4, 4};
        // Exit codes 1 to 3 each mark a different failure, and only 0 passes.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        try {
            WriteFileAtomically(path, std::string("a new design, longer"));
        } catch (const FileError& e) {
            if (std::string(e.what()) ==
                "An error occurred while writing " + path + ": file too large.")
                return 0;
            std::cerr << e.what() << "\n";
            return 1;
        }
        return 2;
    };
    // EXPECT_EXIT runs the lambda in a child process, so the ignored signal and the size limit
    // never reach the test process. std::_Exit ends that child without running cleanup.
    EXPECT_EXIT(std::_Exit(writeWithALimit()), ::testing::ExitedWithCode(0), "");
    // The target still holds its old content, and no temporary file is left.
    EXPECT_EQ(platform_test::ReadText(path), "old design");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"design.kdx"});
}

TEST(FileIoWrite, ReadOnlyFolderFailsAndLeavesTheOldFile) {
    platform_test::TempFolder dir;
    const std::string path = dir / "design.kdx";
    platform_test::WriteText(path, "old design");
    // A folder with mode 0555 accepts no new entry. Root ignores that, which is why the write runs
    // as an unprivileged user.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);

    platform_test::ExpectAsUnprivilegedUser([&] {
        try {
            WriteFileAtomically(path, std::string("new design"));
        } catch (const FileError& e) {
            if (e.cause() == FileError::Cause::AccessDenied) return true;
            std::cerr << "wrong error: " << e.what() << "\n";
            return false;
        }
        std::cerr << "write into a read-only folder succeeded\n";
        return false;
    });
    EXPECT_EQ(platform_test::ReadText(path), "old design");
    EXPECT_EQ(dir.Entries(), std::set<std::string>{"design.kdx"});
}

TEST(FileIoWrite, EmptyPathIsRefused) {
    // Only the exception type is checked here, not its cause or message.
    EXPECT_THROW(WriteFileAtomically("", std::string("x")), FileError);
}

TEST(FileIoNames, ANameTheSystemCannotTakeIsToldWithTheLimit) {
    // An empty result means the name is acceptable, and any other text describes its fault.
    EXPECT_EQ(FileNameFault(""), "has an empty name");
    EXPECT_EQ(FileNameFault("out.txt"), "");
    EXPECT_EQ(FileNameFault("-"), "");
    // The longest name of a file and of a path pass; a byte more does not.
    const std::string longest(NAME_MAX, 'x');
    // A part of exactly NAME_MAX bytes passes.
    EXPECT_EQ(FileNameFault("/tmp/" + longest), "");
    // A part one byte longer is quoted by its first 40 bytes followed by "...", and the message
    // gives both its length and the limit.
    EXPECT_EQ(FileNameFault("/tmp/" + longest + "y/a.txt"),
              "has a name whose part \"" + std::string(40, 'x') + "...\" is " +
                  std::to_string(NAME_MAX + 1) + " bytes long: the system takes at most " +
                  std::to_string(NAME_MAX) + " in the name of a file or folder (NAME_MAX)");
    std::string path;
    while (path.size() + 4 <= PATH_MAX - 1) path += "abc/";
    // Padding with 'z' gives exactly PATH_MAX - 1 bytes, so where PATH_MAX is 4096 a name of 4095
    // bytes passes and one of 4096 fails.
    path.resize(PATH_MAX - 1, 'z');
    EXPECT_EQ(FileNameFault(path), "");
    EXPECT_EQ(FileNameFault(path + "z"),
              "has a name of " + std::to_string(PATH_MAX) + " bytes: the system takes at most " +
                  std::to_string(PATH_MAX - 1) + " in a path (PATH_MAX " +
                  std::to_string(PATH_MAX) + ")");
    // A UTF-8 name is cut between its characters.
    std::string umlauts;
    while (umlauts.size() <= NAME_MAX) umlauts += "\xC3\xBC";
    const std::string fault = FileNameFault(umlauts);
    // The quoted part appears in the message converted to program text with Utf8ToCp1252.
    EXPECT_NE(fault.find("\"" + Utf8ToCp1252(umlauts.substr(0, 40)) + "...\""), std::string::npos)
        << fault;

    // Writing and reading under such a name say the same, not "an error occurred".
    platform_test::TempFolder dir;
    // The path stays under PATH_MAX, but its last part is NAME_MAX + 5 bytes.
    const std::string tooLong = dir / (longest + "y.txt");
    std::string what;
    EXPECT_EQ(CauseOf([&] { WriteFileAtomically(tooLong, std::string("x")); }, &what),
              FileError::Cause::Other);
    // The message begins with the path's first 40 bytes in program text, then "...", and embeds
    // FileNameFault's own sentence. This keeps writing, reading and FileNameFault in agreement.
    EXPECT_EQ(what, PathText(tooLong.substr(0, 40)) + "... could not be written: the file " +
                        FileNameFault(tooLong) + ".");
    EXPECT_EQ(CauseOf([&] { ReadWholeFile(tooLong); }, &what), FileError::Cause::Other);
    EXPECT_EQ(what, PathText(tooLong.substr(0, 40)) + "... could not be read: the file " +
                        FileNameFault(tooLong) + ".");
}

}  // namespace
}  // namespace platform
