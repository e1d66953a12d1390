// Times the calendar's start as a user sees it: each start is a new process
// (this program started again with "--start <folder>"), which runs the
// calendar's start-up exactly as JYX does, in a program folder with the built
// packs, and reports the moment its start view has been shown. The time is
// taken from just before the process is started, and the splash's one-second
// wait is taken off. The first start finds an empty folder (the first-run
// restore runs); the later starts find what it left.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "calendar/startup/Program.h"
#include "calendar/startup/StartView.h"
#include "calendar/startup/frmIntro.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/Waits.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

double monotonicSeconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The measured process: the calendar's start-up; prints the clock when the
// start view is shown and ends.
int runStart(int argc, char** argv, const fs::path& folder) {
  platform::SetProgramFolder(folder);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::UiApplication app(argc, argv);
  jyx::Program program;
  jyx::RegisterView1Windows(program);
  program.openStartView = [](jyx::Program& p, int view) {
    jyx::OpenStartView(p, view);
    platform::DoEvents();  // the window has painted
    std::printf("%.6f %.3f\n", monotonicSeconds(), p.introWaitSeconds);
    std::fflush(stdout);
    std::_Exit(0);
  };
  jyx::StartCalendar(program);
  return 1;  // the start view never opened
}

// Starts one measured process; returns its start-up time less the wait, or
// a negative number when it failed.
double timeOneStart(const char* self, const fs::path& folder) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);  // platform notes
  const std::string folderText = folder.string();
  char* args[] = {const_cast<char*>(self), const_cast<char*>("--start"), const_cast<char*>(folderText.c_str()),
                  nullptr};
  pid_t pid = 0;
  const double started = monotonicSeconds();
  const int rc = posix_spawn(&pid, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return -1;
  }
  std::string text;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  double shown = 0, wait = 0;
  if (std::sscanf(text.c_str(), "%lf %lf", &shown, &wait) != 2) return -1;
  return shown - started - wait;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--start") == 0) return runStart(argc, argv, argv[2]);
  const int laterStarts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

  std::string templ = (fs::temp_directory_path() / "jyx-bench-XXXXXX").string();
  if (!mkdtemp(templ.data())) return 1;
  const fs::path folder = templ;
  for (const char* program : {"JyxRes", "JyxEph"}) {
    std::error_code ec;
    fs::create_hard_link(fs::path(JYX_PROGRAM_FOLDER) / program, folder / program, ec);
    if (ec) fs::copy_file(fs::path(JYX_PROGRAM_FOLDER) / program, folder / program);
  }
  const std::string self = fs::canonical("/proc/self/exe").string();

  const double first = timeOneStart(self.c_str(), folder);
  std::vector<double> later;
  for (int i = 0; i < laterStarts; ++i) later.push_back(timeOneStart(self.c_str(), folder));
  fs::remove_all(folder);
  if (first < 0 || std::any_of(later.begin(), later.end(), [](double t) { return t < 0; })) {
    std::fprintf(stderr, "a start did not reach its start view\n");
    return 1;
  }
  std::sort(later.begin(), later.end());
  std::printf("start-up to the start view shown, less the 1 s splash wait (goal under 1.5 s)\n");
  std::printf("  first run (restore included): %.3f s\n", first);
  std::printf("  later starts, median of %d:   %.3f s (fastest %.3f s, slowest %.3f s)\n", laterStarts,
              later[later.size() / 2], later.front(), later.back());
  return 0;
}
