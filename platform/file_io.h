// Whole-file reads and all-or-nothing writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// A file that cannot be opened, read or written. what() is the user text (program text), with
/// the file's path in it as PathText shows it and the reason ("... the disk is full."); path()
/// keeps the path's own bytes; cause() sorts the failures for callers.
class FileError : public std::runtime_error {
  public:
    enum class Cause {
        NotFound,      ///< the file, or the folder of one being written, does not exist
        AccessDenied,  ///< no permission, or a read-only disk
        Folder,        ///< the name is a folder
        DiskFull,      ///< no space left, or the disk quota used up
        Other,         ///< anything else, a socket or a pipe nobody reads among them
    };
    FileError(Cause cause, const std::string& path, const std::string& what)
        : std::runtime_error(what), m_cause(cause), m_path(path) {}
    Cause cause() const { return m_cause; }
    const std::string& path() const { return m_path; }

  private:
    Cause m_cause;
    std::string m_path;
};

/// Why `path` cannot name a file, empty when it can, to follow "the file ": "has an empty
/// name"; "has a name of 5000 bytes: the system takes at most 4095 in a path (PATH_MAX 4096)";
/// "has a name whose part \"xxx...\" is 300 bytes long: the system takes at most 255 in the
/// name of a file or folder (NAME_MAX)". Looks at the text only, not at the disk.
std::string FileNameFault(const std::string& path);

/// Largest file ReadWholeFile reads: far above any design (about 40 KB), library or settings
/// file, or older library archive.
inline constexpr std::size_t kMaxReadFileBytes = 64u * 1024 * 1024;

/// Reads the whole file, opened for reading only. Only a regular file of at most
/// kMaxReadFileBytes is read: a folder, a pipe, a device or a socket is refused at once, without
/// waiting for a writer or reading without end. Throws FileError.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

/// True when `a` and `b` name one file: the same file (device and inode) where both exist,
/// through another name or a link included; the same canonical path where neither does yet.
bool IsSameFile(const std::string& a, const std::string& b);

/// True when a whole-file write to `a` and one to `b` would leave only the one written last:
/// they name one file (IsSameFile) that is not a device or a pipe. A regular file, or a name
/// that is nothing yet (the first write makes it a regular file), is replaced by each write; a
/// device (the null device, a terminal) or a named pipe takes each write in turn.
bool WritesReplaceEachOther(const std::string& a, const std::string& b);

/// Writes `bytes` to `path`. A regular file (new or old) is written all or nothing: a temporary
/// file in its folder, renamed over it only when everything was written and flushed, with the
/// old file's permissions; on any failure the old file is untouched and the temporary file
/// removed. A symbolic link is followed and the file it leads to written (made, when the link
/// leads nowhere yet). A character device (/dev/null) or a named pipe is written in place; a
/// pipe that nothing reads from is refused at once. A folder, socket or disk device is refused.
/// Nothing but a regular file is ever replaced. Throws FileError.
void WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace platform
