#include "Process.h"

#include <QDesktopServices>
#include <QUrl>
#include <chrono>
#include <optional>
#include <thread>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/Files.h"

namespace platform {

namespace {
QString programPath(std::string_view name) {
  return QString::fromStdString(DataPath(name).string());
}
}  // namespace

namespace {
// Waits for the child to end, at most timeoutMs; its wait status, or nullopt
// when it is still running. A pidfd lets the wait sleep in the kernel; where
// there is none the child is looked at every half millisecond.
std::optional<int> waitForChild(pid_t pid, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const int pidfd = int(syscall(SYS_pidfd_open, pid, 0));
  int status = 0;
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) {
      status = -1;
      break;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) {
      if (pidfd >= 0) close(pidfd);
      return std::nullopt;
    }
    if (pidfd >= 0) {
      pollfd p{pidfd, POLLIN, 0};
      poll(&p, 1, int(left) + 1);
    } else {
      timespec nap{0, 500000};
      nanosleep(&nap, nullptr);
    }
  }
  if (pidfd >= 0) close(pidfd);
  return status;
}
}  // namespace

namespace {
// Starts a program of the program folder in that folder. posix_spawn (vfork
// underneath) starts it in a fraction of what a fork of this large process
// costs; the program shares our standard output and error, starts with no
// signal blocked and every signal at its default, and with `ownSession` runs
// in a session of its own (the terminal's hang-up does not end it).
std::optional<pid_t> spawnProgram(const std::string& path, bool ownSession) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string folder = ProgramFolder().string();
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  std::string arg0 = path;
  char* argv[] = {arg0.data(), nullptr};
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, short(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                        (ownSession ? POSIX_SPAWN_SETSID : 0)));
  pid_t pid = 0;
  const int started = posix_spawn(&pid, path.c_str(), &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return std::nullopt;
  return pid;
}
}  // namespace

RunResult RunProgramAndWait(std::string_view programName, int timeoutMs) {
  const std::string path = programPath(programName).toStdString();
  if (!FileExists(path)) return RunResult::NotFound;
  const std::optional<pid_t> pid = spawnProgram(path, false);
  if (!pid) return RunResult::NotStarted;
  const std::optional<int> status = waitForChild(*pid, timeoutMs);
  if (!status) {
    kill(*pid, SIGKILL);
    waitForChild(*pid, 2000);
    return RunResult::TimedOut;
  }
  return *status >= 0 && WIFEXITED(*status) && WEXITSTATUS(*status) == 0 ? RunResult::Finished : RunResult::Failed;
}

bool StartProgram(std::string_view programName) {
  const std::string path = programPath(programName).toStdString();
  if (!FileExists(path)) return false;
  const std::optional<pid_t> pid = spawnProgram(path, true);
  if (!pid) return false;
  // The program runs on by itself; a thread of ours collects its end, so it
  // leaves no zombie behind while the calendar runs.
  std::thread([p = *pid] {
    int status = 0;
    while (waitpid(p, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

namespace {
WebAddressAnswerer gWebAnswerer;
}

void SetWebAddressAnswerer(WebAddressAnswerer answerer) { gWebAnswerer = std::move(answerer); }

bool OpenWebAddress(std::string_view address) {
  if (gWebAnswerer) return gWebAnswerer(address);
  return QDesktopServices::openUrl(QUrl(QString::fromUtf8(address.data(), qsizetype(address.size()))));
}

}  // namespace platform
