// A limit on the size of the files this process writes, for the tests of failed
// writes: a write past the limit fails (EFBIG) as on a full disk, instead of
// raising SIGXFSZ. The old limit and signal handling come back with the scope.
#pragma once

#include <csignal>
#include <sys/resource.h>

class TestFileSizeLimit {
 public:
  explicit TestFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &kept_);
    kept_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = kept_;
    limit.rlim_cur = bytes < kept_.rlim_max ? bytes : kept_.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TestFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &kept_);
    signal(SIGXFSZ, kept_handler_);
  }
  TestFileSizeLimit(const TestFileSizeLimit&) = delete;
  TestFileSizeLimit& operator=(const TestFileSizeLimit&) = delete;

 private:
  rlimit kept_{};
  void (*kept_handler_)(int) = SIG_DFL;
};
