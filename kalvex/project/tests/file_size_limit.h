// Limits the size of files this process may write while it exists, so that a write fails
// part-way as it would on a full disk (with EFBIG, and SIGXFSZ ignored instead of ending the test).
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kalvex::testing {

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_old);
    rlimit limited = m_old;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~ScopedFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlimit m_old{};
};

}  // namespace kalvex::testing
