/*
 * Takes an exclusive flock on a hidden sibling lock file in the constructor, blocking until it is
 * free, and releases it by closing the descriptor in the destructor. Any failure leaves fd_ at -1,
 * so held() reports no lock.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace mv {

FileLock::FileLock(const std::filesystem::path& guarded) {
  // A path with no file name, such as one ending in "/", gets no lock.
  if (guarded.empty() || !guarded.has_filename()) return;
  const std::filesystem::path folder = guarded.has_parent_path() ? guarded.parent_path() : ".";
  std::error_code ec;
  // The error is ignored; a failure shows as open failing just below.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path lockName = folder / ("." + guarded.filename().string() + ".lock");
  fd_ = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX) != 0) {
    // A wait interrupted by a signal is retried; any other error gives up the lock.
    if (errno == EINTR) continue;
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace mv
