#include "support/XDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
pid_t privateServer = 0;

// Connects to a local socket (path or, with a leading zero byte, abstract
// name): the connected socket, or -1.
int connectTo(const std::string& name) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
  std::memcpy(address.sun_path, name.data(), length);
  const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + length + (name[0] == '\0' ? 0 : 1));
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), size) == 0) return fd;
  close(fd);
  return -1;
}

// Whether the server on a local socket answers a client's connection setup
// within `ms`: any answer (accepted, refused, asked to authenticate) is
// one. Xvfb, started many at once, can accept a connection made just as it
// comes up and then never read it; a client's own connect (XOpenDisplay,
// which waits without end) would hang there.
bool answersSetup(const std::string& name, int ms) {
  const int fd = connectTo(name);
  if (fd < 0) return false;
  // The setup request: byte order (little-endian), protocol 11.0, no
  // authorisation.
  const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  bool answered = false;
  if (write(fd, setup, sizeof setup) == ssize_t(sizeof setup)) {
    pollfd reply{fd, POLLIN, 0};
    char first = 0;
    answered = poll(&reply, 1, ms) == 1 && read(fd, &first, 1) == 1;
  }
  close(fd);
  return answered;
}

// The process listening on a local socket (path or, with a leading zero byte,
// abstract name): 0 when nothing answers there.
pid_t listenerOf(const std::string& name) {
  const int fd = connectTo(name);
  if (fd < 0) return 0;
  pid_t pid = 0;
  ucred peer{};
  socklen_t peerSize = sizeof peer;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0) pid = peer.pid;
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

// A display number for a new server: one of a wide range, drawn afresh at
// each try, whose lock file and socket are not there. Xvfb left to find a
// free display itself tries the taken ones first, and a server that comes up
// after such tries can take a client's connection and never read it.
std::string freeDisplayNumber(unsigned attempt) {
  static unsigned seed = unsigned(getpid()) * 2654435761u ^ unsigned(time(nullptr));
  for (;;) {
    seed = seed * 1103515245u + 12345u + attempt;
    const std::string number = std::to_string(1000 + (seed >> 8) % 29000);
    struct stat st {};
    if (stat(("/tmp/.X" + number + "-lock").c_str(), &st) != 0 &&
        stat(("/tmp/.X11-unix/X" + number).c_str(), &st) != 0)
      return number;
  }
}

// Xvfb started on a display of our choosing writes its number to the pipe
// once it takes clients (none when that display was taken meanwhile: it
// ends). The display is ours only while our server lives and is the one
// answering on it: two servers started side by side can both report a
// number one of them lost. The server does not reset when its last client
// goes, so the connections that check it leave it as it was.
Start startPrivateXvfb(const char* screen, unsigned attempt) {
  const std::string chosen = ":" + freeDisplayNumber(attempt);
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
    execlp("Xvfb", "Xvfb", chosen.c_str(), "-displayfd", fd.c_str(), "-noreset", "-screen", "0", screen,
           "-nolisten", "tcp", static_cast<char*>(nullptr));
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
  // Use the display only once our own server answers on it, and answers a
  // client: one that takes a connection and never reads it is stopped.
  for (int wait = 0; wait < 250; ++wait) {
    if (waitpid(pid, nullptr, WNOHANG) != 0) return Start::Failed;  // it ended (and is reaped)
    if (XDisplayServerProcess(display.c_str()) == pid) {
      if (!XServerAnswersSetup(display.c_str(), 10000)) break;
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

bool XServerAnswersSetup(const char* display, int ms) {
  const std::string number = displayNumber(display);
  if (number.empty()) return false;
  const std::string path = "/tmp/.X11-unix/X" + number;
  // Clients try the abstract name first, then the path: both must answer.
  return answersSetup(std::string(1, '\0') + path, ms) && answersSetup(path, ms);
}

int PrivateXServerProcess() { return privateServer; }

bool EnsureXDisplay(const char* screen) {
  // A screen of its own: ctest runs the screenshot tests side by side, and on
  // a shared screen one test's window can cover what another grabs. A server
  // that lost its display to another is stopped and a new one started; the
  // display of another test is never used.
  StopPrivateXServer();
  for (int attempt = 0; attempt < 20; ++attempt) {
    switch (startPrivateXvfb(screen, unsigned(attempt))) {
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
