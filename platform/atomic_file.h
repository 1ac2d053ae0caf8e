#pragma once
// Whole-file reading and replacing for the program's own files (settings,
// cases, profiles, small print).
//
// Policies:
//  - A write goes to a temporary file in the target's folder, is flushed to
//    the disk and then renamed over the target, so a reader sees either the
//    old or the new file, never a half-written one. On any failure the old
//    file stays untouched, the temporary file is removed and the result
//    carries a German message for the user. Nothing throws.
//  - Missing parent folders are created by the write.
//  - The replacement keeps the permission bits of the file it replaces; a new
//    file gets the usual 0666 filtered by the process's umask.
//  - A symbolic link as target is followed: the file it points to is replaced.
//    A link that points to nothing, or into a loop of links, is refused with
//    a German reason; the link stays as it is. So is a link that neither this
//    user nor the owner of its folder made (planted in a shared folder).
//  - Several files of one save (settings file and small print) are written
//    all or nothing: every file is written and flushed under its temporary
//    name first; only then are they renamed into place, and a failure on the
//    way puts back the files already replaced.
//  - A target that is write-protected (no write permission bit, or not
//    writable for this user) is refused, not replaced.
//  - Reading tells a missing file (or folder) apart from one that exists but
//    cannot be read, and refuses files above a size limit, so that a stray
//    binary file cannot exhaust memory. Only regular files are read: a pipe,
//    socket or device is refused without waiting on it.
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace mv {

struct FileResult {
  bool ok = true;
  std::string error;  // German text for a message box; empty when ok

  explicit operator bool() const { return ok; }
  static FileResult success() { return {}; }
  static FileResult failure(std::string message) { return {false, std::move(message)}; }
};

FileResult writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

struct FileToWrite {
  std::filesystem::path path;
  std::string bytes;
};
// All of them or none; the message names the first file that failed.
FileResult writeFilesAtomically(std::span<const FileToWrite> files);

struct FileContent {
  enum class Status {
    Read,     // bytes holds the whole file
    Missing,  // no such file, or its folder is missing
    Failed,   // exists but cannot be read (rights, a folder, too large, I/O error)
  };
  Status status = Status::Missing;
  std::string bytes;
  std::string error;  // German text when not Read
};

inline constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024 * 1024;

FileContent readFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes);

}  // namespace mv
