#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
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

FileResult writeFileAtomically(const fs::path& path, std::string_view bytes) {
  if (path.empty() || !path.has_filename()) return writeFailure(path, "kein Dateiname angegeben");

  fs::path target = path;
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return writeFailure(path, reasonText(ec.value()));
    target = resolved;
  }

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  fs::create_directories(folder, ec);
  if (ec) return writeFailure(path, reasonText(ec.value()));

  mode_t mode = 0666 & ~currentUmask();
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return writeFailure(path, reasonText(EISDIR));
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
  if (::rename(tempName.data(), target.c_str()) != 0) return fail(errno);
  syncFolder(folder);
  return FileResult::success();
}

FileContent readFile(const fs::path& path, std::size_t maxBytes) {
  FileContent result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    result.status = (error == ENOENT || error == ENOTDIR) ? FileContent::Status::Missing : FileContent::Status::Failed;
    result.error = readFailure(path, error == ENOENT ? "nicht gefunden" : reasonText(error));
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    result.status = FileContent::Status::Failed;
    result.error = readFailure(path, reasonText(error));
    return result;
  }
  const auto tooLarge = [&] {
    ::close(fd);
    result.status = FileContent::Status::Failed;
    result.bytes.clear();
    result.error = readFailure(path, "sie ist größer als " + std::to_string(maxBytes / (1024 * 1024)) + " MB");
    return result;
  };
  if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();

  // Read to the end rather than trusting st_size: the file may change or be a pipe.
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
