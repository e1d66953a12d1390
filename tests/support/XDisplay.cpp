#include "support/XDisplay.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
pid_t privateServer = 0;

bool displayReachable(const char* display) {
  if (!display || !*display) return false;
  if (display[0] != ':') return true;  // a remote display: trust it
  std::string number(display + 1);
  number = number.substr(0, number.find('.'));
  return access(("/tmp/.X11-unix/X" + number).c_str(), F_OK) == 0;
}

// Xvfb picks a free display and writes its number to the pipe.
bool startPrivateXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buf[32] = {};
  const ssize_t n = read(fds[0], buf, sizeof buf - 1);
  close(fds[0]);
  if (n <= 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return false;
  }
  privateServer = pid;
  std::string number(buf, size_t(n));
  number = number.substr(0, number.find('\n'));
  setenv("DISPLAY", (":" + number).c_str(), 1);
  return true;
}
}  // namespace

bool EnsureXDisplay() { return displayReachable(std::getenv("DISPLAY")) || startPrivateXvfb(); }

void StopPrivateXServer() {
  if (privateServer > 0) {
    kill(privateServer, SIGTERM);
    waitpid(privateServer, nullptr, 0);
    privateServer = 0;
  }
}

}  // namespace testsupport
