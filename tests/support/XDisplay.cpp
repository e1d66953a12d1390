#include "support/XDisplay.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
pid_t privateServer = 0;

// Whether the local X server of DISPLAY (":n" or ":n.s") accepts a
// connection on its socket.
bool displayReachable(const char* display) {
  if (!display || display[0] != ':') return false;
  std::string number(display + 1);
  number = number.substr(0, number.find('.'));
  const std::string path = "/tmp/.X11-unix/X" + number;
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

void stopServer(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// Xvfb picks a free display and writes its number to the pipe.
bool startPrivateXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // The server ends with the test program, even when the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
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
    stopServer(pid);
    return false;
  }
  std::string number(buf, size_t(n));
  const std::string display = ":" + number.substr(0, number.find('\n'));
  // Servers started side by side may race for a display: use this one only
  // once it answers.
  for (int wait = 0; wait < 100 && !displayReachable(display.c_str()); ++wait) usleep(20000);
  if (!displayReachable(display.c_str())) {
    stopServer(pid);
    return false;
  }
  // A server that lost the race for its display ends at once ("server
  // already running"), and the socket that answered is another test's,
  // which goes away with that test: take the display only while ours runs.
  usleep(100000);
  if (waitpid(pid, nullptr, WNOHANG) != 0) return false;
  privateServer = pid;
  setenv("DISPLAY", display.c_str(), 1);
  return true;
}
}  // namespace

bool EnsureXDisplay() {
  // A screen of its own: ctest runs the screenshot tests side by side, and on
  // a shared screen one test's window can cover what another grabs.
  for (int attempt = 0; attempt < 3; ++attempt)
    if (startPrivateXvfb()) return true;
  return displayReachable(std::getenv("DISPLAY"));
}

void StopPrivateXServer() {
  if (privateServer > 0) {
    stopServer(privateServer);
    privateServer = 0;
  }
}

}  // namespace testsupport
