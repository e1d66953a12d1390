// A full disk for one piece of a test: `body` runs in a child process whose
// files cannot grow past `limitBytes` (a write beyond fails as on a full
// disk); the result is the child's exit code (200 when it did not exit).
#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace testsupport {

template <class Body>
int WithFileLimit(rlim_t limitBytes, Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{limitBytes, limitBytes};
    setrlimit(RLIMIT_FSIZE, &r);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// A full disk within this process while it lives: the files it writes
// cannot grow past `limitBytes` (a write beyond fails with EFBIG, as on a
// full disk, and raises no signal); the limit before comes back when it
// ends.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limitBytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{limitBytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*handler_)(int) = SIG_DFL;
};

}  // namespace testsupport
