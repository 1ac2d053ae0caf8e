#pragma once
// A full disk for the length of a scope: the process may write no file past
// `bytes` (RLIMIT_FSIZE), so a longer write fails with EFBIG as it would with
// ENOSPC on a full disk, in any folder and without mounting anything. The
// signal the kernel sends for it is ignored meanwhile.
#include <sys/resource.h>

#include <csignal>
#include <cstddef>
#include <stdexcept>

namespace mv::testing {

class DateigroesseBegrenzt {
 public:
  explicit DateigroesseBegrenzt(std::size_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &alt_) != 0) throw std::runtime_error("getrlimit");
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = alt_;
    neu.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &neu) != 0) throw std::runtime_error("setrlimit");
  }
  ~DateigroesseBegrenzt() {
    ::setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, signal_);
  }
  DateigroesseBegrenzt(const DateigroesseBegrenzt&) = delete;
  DateigroesseBegrenzt& operator=(const DateigroesseBegrenzt&) = delete;

 private:
  rlimit alt_{};
  void (*signal_)(int) = SIG_DFL;
};

}  // namespace mv::testing
