// A test program's end: a thread that an exit routine ended, still finishing
// when the routine's wait for it returned (as Qt's are), has left the process
// before the last exit routine runs, where a sanitized program's leak check
// stops every thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

int threadCount() {
  int n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// Registered before any other exit routine, as the leak check is, so it runs
// last: the program fails when any thread is left then.
__attribute__((constructor(101))) void checkLastThatNoThreadIsLeft() {
  std::atexit([] {
    const int n = threadCount();
    if (n == 1) return;
    std::fprintf(stderr, "%d threads were left when the last exit routine ran\n", n - 1);
    std::fflush(stderr);
    ::_exit(1);
  });
}

// Something of the thread's own that takes a while to go at its end, after
// the thread told its waiter it had finished.
struct SlowToGo {
  ~SlowToGo() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }
};

// A thread kept by an object that lives to the program's end and ends it in
// its exit routine, as Qt keeps its D-Bus connection's.
class KeptThread : public QThread {
 public:
  ~KeptThread() override {
    quit();
    wait();
  }

 protected:
  void run() override {
    thread_local SlowToGo own;
    (void)&own;
    exec();
  }
};

}  // namespace

TEST(ThreadsAtExit, AThreadEndedAtTheEndHasLeftBeforeTheLastExitRoutine) {
  static KeptThread kept;
  kept.start();
  for (int i = 0; i < 3000 && threadCount() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_GE(threadCount(), 2);
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
