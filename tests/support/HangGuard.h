// A bound on a piece of a test that could wait for ever (an open of a pipe
// that waits for its other end): when the guard is not dismissed in time,
// the test program ends at once with a failure that names the step it hung
// in, so a hang fails the suite in bounded time instead of holding it.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

class HangGuard {
 public:
  explicit HangGuard(std::chrono::seconds limit)
      : watcher_([this, limit] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (cv_.wait_for(lock, limit, [this] { return done_; })) return;
          std::fprintf(stderr, "HangGuard: still waiting after %lld s in: %s\n", (long long)limit.count(),
                       step_.c_str());
          std::fflush(stderr);
          std::_Exit(3);
        }) {}
  ~HangGuard() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    cv_.notify_one();
    watcher_.join();
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

  // Names the step that runs now (said if it hangs).
  void step(std::string what) {
    std::lock_guard<std::mutex> lock(mutex_);
    step_ = std::move(what);
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool done_ = false;
  std::string step_ = "(no step named)";
  std::thread watcher_;
};

}  // namespace testsupport
