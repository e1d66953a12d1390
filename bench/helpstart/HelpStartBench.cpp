// The help viewer's start as a user feels it: from the moment the process is
// started to its window mapped on the X server, and to the first page shown
// (the last change of the screen before it rests), against the same for a
// bare Qt window holding a text browser (bench_helpfloor, beside this
// program).
//
//   bench_helpstart [--runs N] [--page NAME] FOLDER [FOLDER ...]
//
// Each FOLDER holds a JyxHelp (a build's bin folder). Each gets a fresh
// program folder with a copy of it and a Help.qzv naming the page (the
// contents page, as view 1's Help asks for, unless --page names another).
// The programs start in turn on one private Xvfb, run by run interleaved, so
// that every program sees the same machine load; each is ended (as the
// session's end does) before the next starts. Times are the median, the
// 90th percentile and the worst of the runs.
// Qt's headers before X's, which define names Qt uses (Status, Bool).
#include "support/TempProgramFolder.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/PrivateXServer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t0, Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t - t0).count();
}

struct Figures {
  std::vector<double> ms;
  double at(double q) const {
    if (ms.empty()) return 0;
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, size_t(q * double(s.size() - 1) + 0.5))];
  }
};

struct Candidate {
  std::string label;
  fs::path program;  // the program started
  fs::path folder;   // the folder it starts in
  bool viewer = true;
  Figures mapped, shown;
  int failed = 0;
};

// The program's start, timed: from just before the process starts to its
// first top-level window mapped, and to the last change of the screen before
// it has rested for `quietMs`. Ended afterwards.
bool timeStart(Display* dpy, int damageEvent, const std::string& displayName, Candidate& c, const std::string& page,
               int quietMs) {
  if (c.viewer) {
    std::ofstream request(c.folder / "Help.qzv", std::ios::binary | std::ios::trunc);
    request << page << "\r\n";
  }
  const Window root = DefaultRootWindow(dpy);
  XSync(dpy, False);
  while (XPending(dpy)) {
    XEvent ev;
    XNextEvent(dpy, &ev);
  }

  bench::ProgramEnvironment envp(displayName);
  std::string path = c.program.string();
  char* argv[] = {path.data(), nullptr};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addchdir_np(&fa, c.folder.c_str());
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);

  const auto t0 = Clock::now();
  pid_t pid = 0;
  const int r = posix_spawn(&pid, path.c_str(), &fa, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (r != 0) return false;

  std::optional<Clock::time_point> mapped, lastChange;
  auto quietSince = t0;
  for (;;) {
    while (XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      const auto now = Clock::now();
      if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect && !mapped) {
        mapped = now;
      } else if (ev.type == damageEvent + XDamageNotify && mapped) {
        lastChange = quietSince = now;
      }
    }
    const auto now = Clock::now();
    if (mapped && msSince(std::max(quietSince, *mapped), now) >= quietMs) break;
    if (msSince(t0, now) >= 15000) break;
    pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
    poll(&fd, 1, 1);
  }

  // Ended as the session's end ends it; killed if it does not end.
  kill(pid, SIGTERM);
  bool ended = false;
  for (int i = 0; i < 250 && !ended; ++i) {
    ended = waitpid(pid, nullptr, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!ended) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  if (!mapped) return false;
  c.mapped.ms.push_back(msSince(t0, *mapped));
  c.shown.ms.push_back(msSince(t0, lastChange ? std::max(*lastChange, *mapped) : *mapped));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 21, quietMs = 400;
  std::string page = "Contents.htm";
  std::vector<Candidate> candidates;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
    } else if (a == "--page" && i + 1 < argc) {
      page = argv[++i];
    } else {
      Candidate c;
      c.label = a;
      c.program = fs::absolute(a) / "JyxHelp";
      candidates.push_back(std::move(c));
    }
  }
  if (candidates.empty()) {
    std::fprintf(stderr, "usage: %s [--runs N] [--page NAME] FOLDER [FOLDER ...]\n", argv[0]);
    return 2;
  }
  Candidate floor;
  floor.label = "floor";
  floor.program = fs::canonical("/proc/self/exe").parent_path() / "bench_helpfloor";
  floor.viewer = false;
  candidates.push_back(std::move(floor));

  auto server = bench::startXvfb();
  if (!server) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  const std::string displayName = server->name();
  Display* dpy = XOpenDisplay(displayName.c_str());
  int damageEvent = 0, damageError = 0;
  if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
    std::fprintf(stderr, "no X display with DAMAGE\n");
    bench::stopXvfb(*server);
    return 1;
  }
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  XDamageCreate(dpy, DefaultRootWindow(dpy), XDamageReportRawRectangles);

  int rc = 0;
  for (Candidate& c : candidates) {
    char tmpl[] = "/tmp/jyx-helpstart-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    c.folder = tmpl;
    if (c.viewer) {
      std::error_code ec;
      fs::copy_file(c.program, c.folder / "JyxHelp", ec);
      if (ec) {
        std::fprintf(stderr, "%s: cannot copy JyxHelp: %s\n", c.label.c_str(), ec.message().c_str());
        rc = 1;
      }
      c.program = c.folder / "JyxHelp";
    }
  }

  std::printf("Load average at the start: ");
  {
    std::ifstream la("/proc/loadavg");
    std::string l;
    std::getline(la, l);
    std::printf("%s\n", l.c_str());
  }
  // One start each first, untimed: the files it reads come into the cache.
  for (Candidate& c : candidates) {
    Candidate warm = c;
    if (rc == 0) timeStart(dpy, damageEvent, displayName, warm, page, quietMs);
  }
  for (int r = 0; r < runs && rc == 0; ++r)
    for (Candidate& c : candidates) {
      if (!timeStart(dpy, damageEvent, displayName, c, page, quietMs)) ++c.failed;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  for (const Candidate& c : candidates) {
    std::printf("%-24s window mapped median %6.1f p90 %6.1f worst %6.1f | page shown median %6.1f p90 %6.1f (n=%zu",
                c.label.c_str(), c.mapped.at(0.5), c.mapped.at(0.9), c.mapped.at(1.0), c.shown.at(0.5), c.shown.at(0.9),
                c.mapped.ms.size());
    if (c.failed) std::printf(", %d never mapped", c.failed);
    std::printf(")\n");
  }
  std::printf("Load average at the end: ");
  {
    std::ifstream la("/proc/loadavg");
    std::string l;
    std::getline(la, l);
    std::printf("%s\n", l.c_str());
  }

  XCloseDisplay(dpy);
  bench::stopXvfb(*server);
  for (const Candidate& c : candidates) {
    // The viewer's lock where the copies meet, named for its program folder.
    if (c.viewer) testsupport::RemoveMeetingFiles(c.folder);
    std::error_code ec;
    fs::remove_all(c.folder, ec);
  }
  return rc;
}
