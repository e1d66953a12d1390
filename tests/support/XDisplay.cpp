#include "support/XDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
pid_t privateServer = 0;

// The process listening on a local socket (path or, with a leading zero byte,
// abstract name): 0 when nothing answers there.
pid_t listenerOf(const std::string& name) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
  std::memcpy(address.sun_path, name.data(), length);
  const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + length + (name[0] == '\0' ? 0 : 1));
  pid_t pid = 0;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), size) == 0) {
    ucred peer{};
    socklen_t peerSize = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0) pid = peer.pid;
  }
  close(fd);
  return pid;
}

std::string displayNumber(const char* display) {
  if (!display || display[0] != ':') return {};
  std::string number(display + 1);
  number = number.substr(0, number.find('.'));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return {};
  return number;
}

// Our child, not yet reaped: ends it and reaps it.
void stopServer(pid_t pid, int* status = nullptr) {
  kill(pid, SIGTERM);
  waitpid(pid, status, 0);
}

enum class Start { Ok, Failed, NoXvfb };

// Xvfb picks a free display and writes its number to the pipe. The display
// is ours only while our server lives and is the one answering on it: two
// servers started side by side can both report a number one of them lost.
Start startPrivateXvfb(const char* screen) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return Start::Failed;
  const pid_t pid = fork();
  if (pid < 0) return Start::Failed;
  if (pid == 0) {
    // The server ends with the test program, even when the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(fds[0]);
    const int out = dup(fds[1]);  // without close-on-exec, for Xvfb
    const std::string fd = std::to_string(out);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string text;
  char buf[32];
  ssize_t n;
  while (text.find('\n') == std::string::npos &&
         ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)))
    if (n > 0) text.append(buf, std::size_t(n));
  close(fds[0]);
  const std::string display = ":" + text.substr(0, text.find('\n'));
  if (displayNumber(display.c_str()).empty()) {
    // The pipe closed without a number: the server has ended (or ends now).
    int status = 0;
    stopServer(pid, &status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? Start::NoXvfb : Start::Failed;
  }
  // Use the display only once our own server answers on it.
  for (int wait = 0; wait < 250; ++wait) {
    if (waitpid(pid, nullptr, WNOHANG) != 0) return Start::Failed;  // it ended (and is reaped)
    if (XDisplayServerProcess(display.c_str()) == pid) {
      privateServer = pid;
      setenv("DISPLAY", display.c_str(), 1);
      return Start::Ok;
    }
    usleep(20000);
  }
  stopServer(pid);
  return Start::Failed;
}
}  // namespace

int XDisplayServerProcess(const char* display) {
  const std::string number = displayNumber(display);
  if (number.empty()) return 0;
  const std::string path = "/tmp/.X11-unix/X" + number;
  const pid_t onPath = listenerOf(path);
  const pid_t onAbstract = listenerOf(std::string(1, '\0') + path);
  // Clients try the abstract name first, then the path: both must lead to
  // the same server.
  if (onAbstract != 0 && onPath != 0 && onAbstract != onPath) return -1;
  return onPath != 0 ? onPath : onAbstract;
}

int PrivateXServerProcess() { return privateServer; }

bool EnsureXDisplay(const char* screen) {
  // A screen of its own: ctest runs the screenshot tests side by side, and on
  // a shared screen one test's window can cover what another grabs. A server
  // that lost its display to another is stopped and a new one started; the
  // display of another test is never used.
  StopPrivateXServer();
  for (int attempt = 0; attempt < 20; ++attempt) {
    switch (startPrivateXvfb(screen)) {
      case Start::Ok: return true;
      case Start::NoXvfb: return XDisplayServerProcess(std::getenv("DISPLAY")) > 0;
      case Start::Failed: usleep(useconds_t(20000 * (attempt + 1))); break;
    }
  }
  return false;
}

void StopPrivateXServer() {
  if (privateServer > 0) {
    stopServer(privateServer);
    privateServer = 0;
  }
}

}  // namespace testsupport
