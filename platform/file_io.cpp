#include "platform/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/text_encoding.h"
#include "platform/text_format.h"

namespace platform {

namespace {

enum class Direction { Read, Write };

/// The system's reason for `err`, to follow a colon in a sentence: "input/output error".
std::string Reason(int err) {
    std::string text = std::strerror(err);
    if (!text.empty())
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

/// The first folder of `path` that is a file instead (following links), empty when none is:
/// "job.kdx" of "job.kdx/" or of "job.kdx/x.kdx".
std::string FileTakenForAFolder(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0) return {};
        if (!S_ISDIR(st.st_mode)) return folder;
    }
    return {};
}

/// True when `path` ends in '/', which names a folder.
bool NamesAFolder(const std::string& path) {
    return !path.empty() && path.back() == '/';
}

/// `text` cut to about `keep` bytes with "..." after it, not inside a UTF-8 character; whole when
/// it is no longer.
std::string Shortened(const std::string& text, std::size_t keep) {
    if (text.size() <= keep + 3) return text;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    return text.substr(0, keep) + "...";
}

/// How much of a long name a message shows.
constexpr std::size_t kShownNameBytes = 40;

FileError MakeError(int err, const std::string& path, Direction direction) {
    using Cause = FileError::Cause;
    // The message is program text; the error keeps the path's own bytes.
    const std::string name = PathText(path);
    switch (err) {
        case ENOTDIR:
            // A file stands where the name has a folder: say which.
            if (const std::string file = FileTakenForAFolder(path); !file.empty()) {
                const std::size_t rest = path.find_first_not_of('/', file.size());
                if (rest == std::string::npos)
                    return FileError(
                        Cause::NotFound, path,
                        name + " names a folder, but " + PathText(file) + " is a file.");
                return FileError(
                    Cause::NotFound, path,
                    name + " lies in " + PathText(file) + ", which is a file, not a folder.");
            }
            [[fallthrough]];
        case ENOENT:
            if (direction == Direction::Read)
                return FileError(Cause::NotFound, path, name + " was not found.");
            return FileError(Cause::NotFound, path, "The folder of " + name + " was not found.");
        case EACCES:
        case EPERM:
            return FileError(Cause::AccessDenied, path, "Access to " + name + " was denied.");
        case EROFS:
            return FileError(Cause::AccessDenied, path,
                             name + " could not be written: the disk is read-only.");
        case ENOSPC:
            return FileError(Cause::DiskFull, path,
                             name + " could not be written: the disk is full.");
        case EDQUOT:
            return FileError(Cause::DiskFull, path,
                             name + " could not be written: the disk quota is used up.");
        case EISDIR:
            return FileError(Cause::Folder, path, name + " is a folder, not a file.");
        case ENAMETOOLONG: {
            const std::string fault = FileNameFault(path);
            return FileError(
                Cause::Other, path,
                PathText(Shortened(path, kShownNameBytes)) + " could not be " +
                    (direction == Direction::Read ? "read" : "written") + ": the file " +
                    (fault.empty() ? "has a name too long for the system" : fault) + ".");
        }
        default:
            return FileError(Cause::Other, path,
                             std::string("An error occurred while ") +
                                 (direction == Direction::Read ? "reading " : "writing ") + name +
                                 ": " + Reason(err) + ".");
    }
}

/// The refusal to write over `path`, which is no regular file (its stat mode `mode`).
FileError NotAFileError(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) return MakeError(EISDIR, path, Direction::Write);
    const char* what = S_ISSOCK(mode)  ? " is a socket, not a file."
                       : S_ISBLK(mode) ? " is a disk device, not a file."
                                       : " is not a file.";
    return FileError(FileError::Cause::Other, path, PathText(path) + what);
}

/// The refusal to read `path`, which is no regular file (its stat mode `mode`): only a regular
/// file has an end, while a pipe or a device (/dev/zero) may give bytes for ever.
FileError NotAFileToRead(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) return MakeError(EISDIR, path, Direction::Read);
    const char* what = S_ISFIFO(mode)                   ? " is a pipe, not a file."
                       : S_ISSOCK(mode)                 ? " is a socket, not a file."
                       : S_ISCHR(mode) || S_ISBLK(mode) ? " is a device, not a file."
                                                        : " is not a file.";
    return FileError(FileError::Cause::Other, path, PathText(path) + what);
}

/// Closes a descriptor on every path out of a scope unless released.
class FdGuard {
  public:
    explicit FdGuard(int fd) : m_fd(fd) {}
    ~FdGuard() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int get() const { return m_fd; }
    /// Closes now and reports the result of close().
    int Close() {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

  private:
    int m_fd;
};

/// Keeps a write into a pipe whose reader has gone from ending the program: SIGPIPE is blocked
/// in this thread for the guard's lifetime (the write fails with EPIPE instead), and a SIGPIPE
/// the write raised is taken off the pending signals before the old mask comes back.
class SigpipeGuard {
  public:
    SigpipeGuard() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        m_wasPending = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~SigpipeGuard() {
        sigset_t pending;
        if (!m_wasPending && ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            ::sigtimedwait(&m_pipe, nullptr, &now);
        }
        ::pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    SigpipeGuard(const SigpipeGuard&) = delete;
    SigpipeGuard& operator=(const SigpipeGuard&) = delete;

  private:
    sigset_t m_pipe;
    sigset_t m_old;
    bool m_wasPending = false;
};

/// The process's file-creation mask, read without changing it (umask() would have to set it to
/// read it). Falls back to the usual 022.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            char* end = nullptr;
            const unsigned long mask = std::strtoul(line.c_str() + 6, &end, 8);
            if (end != line.c_str() + 6) return static_cast<mode_t>(mask & 0777);
        }
    }
    return 022;
}

/// Symbolic links followed before a chain counts as a loop, as the system counts them.
constexpr int kMaxLinkHops = 40;

/// The regular file that `path` names: the file a chain of symbolic links ends in rather than
/// the link, so that a linked file is updated and the link kept.
std::string ResolveExistingFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        throw MakeError(errno, path, Direction::Write);
    return resolved;
}

/// Where a new file named `path` goes: `path` itself, or, when `path` is a symbolic link to
/// nothing, the name its chain of links ends in (the new file is made there, as a redirection
/// of the shell would).
std::string ResolveNewFile(const std::string& path) {
    std::string name = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(name.c_str(), link, sizeof link - 1);
        if (n < 0) throw MakeError(errno, path, Direction::Write);
        const std::string target(link, static_cast<std::size_t>(n));
        // A relative link counts from the folder the link is in.
        name = !target.empty() && target.front() == '/'
                   ? target
                   : name.substr(0, name.find_last_of('/') + 1) + target;
    }
    throw MakeError(ELOOP, path, Direction::Write);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

/// The name of a temporary file for the file named `name` in `folder`: "." + name + ".XXXXXX"
/// (for mkstemp), the name cut short, at a character boundary of its UTF-8, where the whole would
/// be longer than the folder's limit on a name.
std::string TemporaryName(const std::string& name, const std::string& folder) {
    constexpr std::size_t kAdded = 1 + 7;  // "." and ".XXXXXX"
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t maxName = limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
    std::size_t keep = name.size();
    if (keep + kAdded > maxName) {
        keep = maxName > kAdded ? maxName - kAdded : 0;
        // Back to the first byte of a character: not inside a UTF-8 sequence.
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    }
    return Format(".%s.XXXXXX", name.substr(0, keep).c_str());
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

/// The refusal of a new file in the folder of `target`, the file `path` names (or the end of its
/// links), which the system refused with `err`. A folder that is there but takes no new file
/// (/proc, which answers "no such file") is told as such, not as a folder not found.
FileError NewFileError(int err, const std::string& path, const std::string& target) {
    struct stat st {};
    const std::string folder = FolderOf(target);
    if (err != ENOENT || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return MakeError(err, path, Direction::Write);
    const std::string whose =
        target == path ? "The folder of " + PathText(path)
                       : PathText(path) + " is a link to " + PathText(target) + ", whose folder";
    return FileError(FileError::Cause::AccessDenied, path, whose + " cannot be written.");
}

/// Writes the regular file `target` all or nothing: a temporary file in its folder, renamed over
/// it only when everything was written and flushed. `old` is the file replaced, nullptr for a new
/// one. Messages name `path`, the name the caller gave.
void ReplaceRegularFile(const std::string& path, const std::string& target, const struct stat* old,
                        const std::uint8_t* data, std::size_t size) {
    // The temporary file must be in the target's folder so that the rename cannot cross file
    // systems; it is hidden so that one left by a power cut does not show in file lists. Its
    // name is the file's, cut short where the file's name is so long that the temporary name
    // would pass the folder's limit on a name.
    const std::size_t nameAt = target.find_last_of('/') + 1;  // 0 when there is no folder part
    std::string tempName =
        target.substr(0, nameAt) + TemporaryName(target.substr(nameAt), FolderOf(target));
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) throw NewFileError(errno, path, target);
    FdGuard guard(fd);

    auto removeTemporary = [&] {
        if (guard.get() >= 0) guard.Close();
        ::unlink(tempName.c_str());
    };
    auto fail = [&](int err) {
        removeTemporary();
        return MakeError(err, path, Direction::Write);
    };

    // mkstemp creates the file for the owner only; give it the old file's owner where the
    // process may (root saving another user's file) and its permissions, or those a plain new
    // file would get. The owner goes first: a change of owner clears the set-id bits.
    if (old != nullptr && (old->st_uid != ::geteuid() || old->st_gid != ::getegid())) {
        [[maybe_unused]] const int kept = ::fchown(fd, old->st_uid, old->st_gid);
    }
    const mode_t mode = old != nullptr ? (old->st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::fchmod(fd, mode) != 0) throw fail(errno);

    if (!WriteAll(fd, data, size)) throw fail(errno);
    if (::fsync(fd) != 0) throw fail(errno);
    if (guard.Close() != 0) throw fail(errno);

    // Whatever took the target's name since it was looked at, only a regular file is replaced.
    struct stat now {};
    if (::lstat(target.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
        removeTemporary();
        throw NotAFileError(path, now.st_mode);
    }
    if (::rename(tempName.c_str(), target.c_str()) != 0) throw fail(errno);

    // Make the rename itself durable; a failure here no longer affects the file's content.
    const int dirFd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

/// Writes into a character device (/dev/null, a terminal) or a named pipe as it stands: it is
/// neither replaced nor truncated. A pipe that nothing reads from is refused at once rather than
/// waited on.
void WriteInPlace(const std::string& path, const std::uint8_t* data, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENXIO) {
            throw FileError(FileError::Cause::Other, path,
                            PathText(path) + " is a pipe that nothing reads from.");
        }
        throw MakeError(errno, path, Direction::Write);
    }
    FdGuard guard(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw MakeError(errno, path, Direction::Write);
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) throw NotAFileError(path, st.st_mode);
    // Non-blocking served the open only; the writes wait for a slow reader as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw MakeError(errno, path, Direction::Write);

    int err = 0;  // kept before the guard's signal calls may change errno
    {
        SigpipeGuard sigpipe;
        if (!WriteAll(fd, data, size)) err = errno;
    }
    if (err != 0) {
        if (err == EPIPE) {
            throw FileError(
                FileError::Cause::Other, path,
                PathText(path) + " is a pipe that was closed before everything was written.");
        }
        throw MakeError(err, path, Direction::Write);
    }
    if (guard.Close() != 0) throw MakeError(errno, path, Direction::Write);
}

void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size) {
    if (path.empty()) throw MakeError(ENOENT, path, Direction::Write);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) throw MakeError(errno, path, Direction::Write);
        if (NamesAFolder(path)) {
            throw FileError(FileError::Cause::Folder, path,
                            PathText(path) + " names a folder (it ends in '/'), not a file.");
        }
        const std::string target = ResolveNewFile(path);
        try {
            ReplaceRegularFile(path, target, nullptr, data, size);
        } catch (const FileError& e) {
            // A link that leads nowhere: the folder missing is the one it leads into, not the
            // link's own.
            if (target == path || e.cause() != FileError::Cause::NotFound) throw;
            throw FileError(FileError::Cause::NotFound, path,
                            PathText(path) + " is a link to " + PathText(target) +
                                ", whose folder was not found.");
        }
    } else if (S_ISREG(st.st_mode)) {
        // The file is replaced by a rename, which asks only for the folder's permission: a file
        // the user may not write (read-only, or another's) is refused here as the system would
        // refuse writing into it, and left as it is.
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            throw MakeError(errno, path, Direction::Write);
        ReplaceRegularFile(path, ResolveExistingFile(path), &st, data, size);
    } else if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) {
        WriteInPlace(path, data, size);
    } else {
        throw NotAFileError(path, st.st_mode);
    }
}

}  // namespace

std::string FileNameFault(const std::string& path) {
    if (path.empty()) return "has an empty name";
    // PATH_MAX counts the terminating NUL.
    if (path.size() >= PATH_MAX) {
        return "has a name of " + std::to_string(path.size()) +
               " bytes: the system takes at most " + std::to_string(PATH_MAX - 1) +
               " in a path (PATH_MAX " + std::to_string(PATH_MAX) + ")";
    }
    for (std::size_t start = 0; start < path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end - start > NAME_MAX) {
            const std::string part = path.substr(start, end - start);
            return "has a name whose part \"" + PathText(Shortened(part, kShownNameBytes)) +
                   "\" is " + std::to_string(part.size()) +
                   " bytes long: the system takes at most " + std::to_string(NAME_MAX) +
                   " in the name of a file or folder (NAME_MAX)";
        }
        start = end + 1;
    }
    return {};
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    // What the name stands for is looked at before anything is opened: open() refuses a socket
    // only as "no such device or address", and opening a device may have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw MakeError(errno, path, Direction::Read);
    if (!S_ISREG(st.st_mode)) throw NotAFileToRead(path, st.st_mode);
    // Not blocking: should a named pipe take the name between the look and the open, the open
    // does not wait for a writer for ever. What was opened is looked at again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throw MakeError(errno, path, Direction::Read);
    FdGuard guard(fd);
    if (::fstat(fd, &st) != 0) throw MakeError(errno, path, Direction::Read);
    if (!S_ISREG(st.st_mode)) throw NotAFileToRead(path, st.st_mode);
    const auto tooLarge = [&] {
        return FileError(FileError::Cause::Other, path,
                         PathText(path) + " is larger than " +
                             std::to_string(kMaxReadFileBytes / (1024 * 1024)) +
                             " MB: no design, library or settings file is.");
    };
    if (st.st_size > static_cast<off_t>(kMaxReadFileBytes)) throw tooLarge();
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw MakeError(errno, path, Direction::Read);

    // The size is only a hint (files under /proc report 0): read until the end, within the limit.
    std::vector<std::uint8_t> bytes;
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw MakeError(errno, path, Direction::Read);
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadFileBytes) throw tooLarge();
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    const bool aExists = ::stat(a.c_str(), &sa) == 0;
    const bool bExists = ::stat(b.c_str(), &sb) == 0;
    if (aExists || bExists) {
        return aExists && bExists && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    // Neither exists yet: absolute paths with the links of the part that exists followed
    // ("out.txt", "./out.txt", "x/../out.txt" and the full path are one file), and a link that
    // leads nowhere yet taken for the file a write through it makes.
    const auto resolved = [](const std::string& given) {
        std::string p = given;
        try {
            p = ResolveNewFile(given);
        } catch (const FileError&) {
            // A loop of links or an unreadable link: the name as given.
        }
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(p, ec);
        if (ec) return std::filesystem::path(p).lexically_normal();
        const std::filesystem::path full = std::filesystem::weakly_canonical(absolute, ec);
        return ec ? absolute.lexically_normal() : full.lexically_normal();
    };
    return resolved(a) == resolved(b);
}

bool WritesReplaceEachOther(const std::string& a, const std::string& b) {
    if (!IsSameFile(a, b)) return false;
    // Written in place, as WriteBytes writes them: neither replaced nor truncated.
    struct stat st {};
    return !(::stat(a.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)));
}

void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    WriteBytes(path, bytes.data(), bytes.size());
}

void WriteFileAtomically(const std::string& path, const std::string& text) {
    WriteBytes(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace platform
