// A private Xvfb for the benches that drive real programs through the X
// server: started on a free display (-displayfd), 1280 x 1024 in true colour,
// without a window manager.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct XServer {
  pid_t pid = 0;
  int display = -1;
  std::string name() const { return ":" + std::to_string(display); }
};

inline std::optional<XServer> startXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const std::string fdText = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb", "-displayfd", fdText, "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp", "-noreset"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  // The server's output would hold our own standard output open past our end.
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int r = posix_spawnp(&pid, "Xvfb", &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(fds[1]);
  if (r != 0) {
    close(fds[0]);
    return std::nullopt;
  }
  std::string number;
  char c;
  pollfd p{fds[0], POLLIN, 0};
  while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
  }
  return XServer{pid, std::atoi(number.c_str())};
}

inline void stopXvfb(XServer& s) {
  if (s.pid <= 0) return;
  kill(s.pid, SIGTERM);
  waitpid(s.pid, nullptr, 0);
  s.pid = 0;
}

// The environment for a program started on the private server: ours, with
// DISPLAY naming that server and Qt on xcb. `data()` is the list
// posix_spawn takes; the object keeps the texts it points into.
class ProgramEnvironment {
 public:
  explicit ProgramEnvironment(const std::string& displayName) {
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0) env_.emplace_back(*e);
    env_.push_back("DISPLAY=" + displayName);
    env_.push_back("QT_QPA_PLATFORM=xcb");
    for (std::string& e : env_) envp_.push_back(e.data());
    envp_.push_back(nullptr);
  }
  ProgramEnvironment(const ProgramEnvironment&) = delete;
  ProgramEnvironment& operator=(const ProgramEnvironment&) = delete;
  char** data() { return envp_.data(); }

 private:
  std::vector<std::string> env_;
  std::vector<char*> envp_;
};

}  // namespace bench
