// Timing of the window benchmarks: a run repeated, the median, the fastest
// and the slowest printed with the goal when there is one.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

struct Figures {
  double median = 0, fastest = 0, slowest = 0;
};

// `prepare` (may be empty) runs before each run, untimed.
inline Figures timeRuns(int runs, const std::function<void()>& prepare, const std::function<void()>& run) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    if (prepare) prepare();
    const auto t0 = std::chrono::steady_clock::now();
    run();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.front(), ms.back()};
}

// A goal of 0 prints none.
inline void print(const char* what, const Figures& f, double goal) {
  std::printf("%-44s median %8.2f ms  fastest %8.2f  slowest %8.2f", what, f.median, f.fastest, f.slowest);
  if (goal > 0) std::printf("  (goal %.0f ms: %s)", goal, f.median < goal ? "met" : "missed");
  std::printf("\n");
}

}  // namespace bench
