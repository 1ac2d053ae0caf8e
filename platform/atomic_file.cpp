#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

namespace mv {
namespace {

namespace fs = std::filesystem;

std::string reasonText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "keine Berechtigung";
    case ENOSPC:
      return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
      return "das Speicherkontingent ist erschöpft";
    case EFBIG:
      return "die Datei wird zu groß";
    case EROFS:
      return "der Datenträger ist schreibgeschützt";
    case ENOENT:
      return "der Ordner wurde nicht gefunden";
    case ENOTDIR:
    case EEXIST:
      return "ein Teil des Pfades ist kein Ordner";
    case EISDIR:
      return "unter diesem Namen steht ein Ordner";
    case ENAMETOOLONG:
      return "der Name ist zu lang";
    case EIO:
      return "Ein-/Ausgabefehler";
    case EMFILE:
    case ENFILE:
      return "zu viele offene Dateien";
    case EBUSY:
    case ETXTBSY:
      return "die Datei ist in Benutzung";
    case ELOOP:
      return "symbolische Verknüpfungen verweisen im Kreis aufeinander";
    default:
      return "Systemfehler " + std::to_string(error);
  }
}

FileResult writeFailure(const fs::path& path, std::string reason) {
  return FileResult::failure("Die Datei \"" + path.string() + "\" konnte nicht gespeichert werden (" + reason + ").");
}

std::string readFailure(const fs::path& path, const std::string& reason) {
  return "Die Datei \"" + path.string() + "\" konnte nicht gelesen werden (" + reason + ").";
}

// The process's umask without changing it (umask() is not thread-safe to probe).
mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      try {
        return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
      } catch (...) {
        break;
      }
    }
  }
  return 022;
}

bool writeAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename is already done
  ::close(fd);
}

}  // namespace

namespace {

// A file written to its temporary name and flushed, waiting to be renamed
// over its target.
struct Prepared {
  fs::path shown;   // the path as the caller named it, for messages
  fs::path target;  // the path the rename replaces (a link's file)
  fs::path folder;
  std::string temp;
};

// A symbolic link is followed only when this user or the owner of the
// link's folder made it: in a folder others may write to (a shared or
// sticky folder), a link planted by someone else would otherwise redirect
// the save into a file of the planter's choosing, where the kernel does not
// guard against that itself.
bool linkIsTrusted(const fs::path& link, const struct stat& linkInfo) {
  const uid_t user = ::geteuid();
  if (linkInfo.st_uid == user) return true;
  const fs::path folder = link.has_parent_path() ? link.parent_path() : fs::path(".");
  struct stat folderInfo {};
  if (::stat(folder.c_str(), &folderInfo) != 0) return false;
  return linkInfo.st_uid == folderInfo.st_uid;
}

FileResult prepare(const fs::path& path, std::string_view bytes, Prepared& out) {
  if (path.empty() || !path.has_filename()) return writeFailure(path, "kein Dateiname angegeben");

  fs::path target = path;
  std::error_code ec;
  struct stat linkInfo {};
  if (::lstat(path.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
    if (!linkIsTrusted(path, linkInfo))
      return writeFailure(path, "die Verknüpfung gehört einem anderen Benutzer");
    // A link is written through to its file. A link to nothing is refused
    // rather than replaced by a plain file or followed into new folders: the
    // user made the link and may expect the case somewhere we cannot see.
    const fs::path resolved = fs::canonical(path, ec);
    if (ec == std::errc::no_such_file_or_directory)
      return writeFailure(path, "die Verknüpfung zeigt auf eine Datei, die es nicht gibt");
    if (ec) return writeFailure(path, reasonText(ec.value()));
    target = resolved;
  }

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  if (ec) return writeFailure(path, reasonText(ec.value()));

  mode_t mode = 0666 & ~currentUmask();
  struct stat existing {};
  // The final name is looked at without following it: the rename replaces
  // the entry itself, whatever was put there after the link was resolved.
  if (::lstat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return writeFailure(path, reasonText(EISDIR));
    if (S_ISLNK(existing.st_mode)) return writeFailure(path, "die Datei wurde während des Speicherns ersetzt");
    // The rename would replace a write-protected file without a word; as in
    // other desktop programs, protection means "do not change this file".
    // (The mode bits count too: access() lets the superuser write anything.)
    if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
      return writeFailure(path, "die Datei ist schreibgeschützt");
    mode = existing.st_mode & 07777;
  }

  const std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> tempName(pattern.begin(), pattern.end());
  tempName.push_back('\0');
  const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  if (fd < 0) return writeFailure(path, reasonText(errno));

  const auto fail = [&](int error) {
    ::unlink(tempName.data());
    return writeFailure(path, reasonText(error));
  };
  if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail(error);
  }
  if (::close(fd) != 0) return fail(errno);
  out = Prepared{path, target, folder, std::string(tempName.data())};
  return FileResult::success();
}

// A hard link to the file about to be replaced, so that a later failure of
// the same save can put it back; empty when there is no such file or the
// file system keeps no hard links (then that file cannot be put back).
std::string keepOld(const Prepared& file) {
  struct stat info {};
  if (::lstat(file.target.c_str(), &info) != 0) return {};
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = (file.folder / ("." + file.target.filename().string() + ".alt" +
                                             std::to_string(::getpid()) + "-" + std::to_string(attempt)))
                                  .string();
    if (::link(file.target.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

FileResult writeFileAtomically(const fs::path& path, std::string_view bytes) {
  Prepared file;
  if (FileResult r = prepare(path, bytes, file); !r) return r;
  if (::rename(file.temp.c_str(), file.target.c_str()) != 0) {
    const int error = errno;
    ::unlink(file.temp.c_str());
    return writeFailure(path, reasonText(error));
  }
  syncFolder(file.folder);
  return FileResult::success();
}

FileResult writeFilesAtomically(std::span<const FileToWrite> files) {
  std::vector<Prepared> prepared;
  prepared.reserve(files.size());
  const auto dropTemps = [&](std::size_t from) {
    for (std::size_t i = from; i < prepared.size(); ++i) ::unlink(prepared[i].temp.c_str());
  };
  for (const FileToWrite& f : files) {
    Prepared p;
    if (FileResult r = prepare(f.path, f.bytes, p); !r) {
      dropTemps(0);
      return r;
    }
    prepared.push_back(std::move(p));
  }
  std::vector<std::string> old;
  std::vector<bool> existed;
  old.reserve(prepared.size());
  for (const Prepared& p : prepared) {
    struct stat info {};
    existed.push_back(::lstat(p.target.c_str(), &info) == 0);
    old.push_back(keepOld(p));
  }
  const auto dropOld = [&] {
    for (const std::string& name : old)
      if (!name.empty()) ::unlink(name.c_str());
  };
  for (std::size_t i = 0; i < prepared.size(); ++i) {
    if (::rename(prepared[i].temp.c_str(), prepared[i].target.c_str()) == 0) continue;
    const int error = errno;
    // Put back what this save replaced so far; a file that was new goes again.
    for (std::size_t j = 0; j < i; ++j) {
      if (!old[j].empty()) {
        if (::rename(old[j].c_str(), prepared[j].target.c_str()) == 0) old[j].clear();
      } else if (!existed[j]) {
        ::unlink(prepared[j].target.c_str());
      }
    }
    dropTemps(i);
    dropOld();
    return writeFailure(prepared[i].shown, reasonText(error));
  }
  dropOld();
  for (const Prepared& p : prepared) syncFolder(p.folder);
  return FileResult::success();
}

FileContent readFile(const fs::path& path, std::size_t maxBytes) {
  FileContent result;
  const auto refuse = [&](int fd, FileContent::Status status, const std::string& reason) {
    if (fd >= 0) ::close(fd);
    result.status = status;
    result.bytes.clear();
    result.error = readFailure(path, reason);
    return result;
  };
  // Only regular files: opening a pipe waits for a writer and a device never
  // ends. The type is checked before opening (opening some devices acts on
  // them) and again on the open file, which is opened without blocking in
  // case it was swapped in between.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    const auto status = (error == ENOENT || error == ENOTDIR) ? FileContent::Status::Missing : FileContent::Status::Failed;
    return refuse(-1, status, error == ENOENT ? "nicht gefunden" : reasonText(error));
  }
  const auto typeError = [&](const struct stat& s) -> std::string {
    if (S_ISDIR(s.st_mode)) return reasonText(EISDIR);
    if (!S_ISREG(s.st_mode)) return "sie ist keine gewöhnliche Datei";
    return {};
  };
  if (const std::string reason = typeError(info); !reason.empty())
    return refuse(-1, FileContent::Status::Failed, reason);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    const auto status = (error == ENOENT || error == ENOTDIR) ? FileContent::Status::Missing : FileContent::Status::Failed;
    return refuse(-1, status, error == ENOENT ? "nicht gefunden" : reasonText(error));
  }
  if (::fstat(fd, &info) != 0) return refuse(fd, FileContent::Status::Failed, reasonText(errno));
  if (const std::string reason = typeError(info); !reason.empty())
    return refuse(fd, FileContent::Status::Failed, reason);
  const auto tooLarge = [&] {
    ::close(fd);
    result.status = FileContent::Status::Failed;
    result.bytes.clear();
    result.error = readFailure(path, "sie ist größer als " + std::to_string(maxBytes / (1024 * 1024)) + " MB");
    return result;
  };
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));

  // Read to the end rather than trusting st_size: the file may change meanwhile.
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      result.status = FileContent::Status::Failed;
      result.bytes.clear();
      result.error = readFailure(path, reasonText(error));
      return result;
    }
    if (n == 0) break;
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.status = FileContent::Status::Read;
  return result;
}

}  // namespace mv
