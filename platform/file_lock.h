#pragma once
// An advisory lock that serialises the read-change-replace of one file
// between the programs of this user (both executables write the same
// settings file).
//
// Policies:
//  - The lock is an flock on a lock file beside the guarded file
//    (".<name>.lock" in the same folder, made on first use, never removed:
//    removing it would let two writers lock two different files). The
//    guarded file itself is replaced by rename, so it cannot carry the lock.
//  - Waiting is blocking: a holder only reads, changes and writes one small
//    file, and the kernel drops the lock of a program that ends.
//  - Where the lock file cannot be made (folder missing and not makeable,
//    no rights), the caller goes on without the lock: the write that follows
//    reports the real reason.
//  - The lock file is opened without following a symbolic link.
#include <filesystem>

namespace mv {

class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& guarded);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace mv
