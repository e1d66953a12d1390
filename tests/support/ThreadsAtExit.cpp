// Every test program ends only once the threads its exit routines ended have
// left it.
//
// LeakSanitizer's check at a sanitized program's end stops every thread and
// reads its stack and thread-local storage; a thread that is just then on its
// way out, its storage being freed, crashes the check ("Tracer caught signal
// 11 ... LeakSanitizer has encountered a fatal error") and fails a test that
// passed. Qt ends its own threads (the D-Bus connection's that an X server
// brings, the pooled ones) at the application's end and in its exit routines,
// and lets each finish by itself once the wait for it has returned: on a busy
// machine one may still be finishing when the check begins. This routine is
// registered as the program starts, before any of those, so it runs after
// them and before the check (registered before everything else, it runs
// last), and waits until those threads have left the process.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

int threadCount() {
  std::error_code ec;
  int n = 0;
  for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

void waitForEndingThreads() {
  // A thread that never ends costs this bound rather than a hang.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int n; (n = threadCount()) > 1;) {
    if (std::chrono::steady_clock::now() >= until) {
      std::fprintf(stderr, "%d threads still run at the program's end\n", n - 1);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

[[maybe_unused]] const bool registered = std::atexit(waitForEndingThreads) == 0;

}  // namespace
