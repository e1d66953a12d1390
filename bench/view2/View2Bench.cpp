// Times view 2 as a user meets it, with the resource and ephemeris packs
// started from a temporary program folder and awaited:
// - the load, from the window's creation until Busy is 0 (the reveal's
//   twenty 0.02-second steps included);
// - Create_Calendar2 for a month (ten category rows and the long-term
//   column) and for a year (transits and progressions);
// - one calendar copy with its bitmap written.
// Goals: a month build under 100 ms, a year build under 300 ms.
// Prints the median, the fastest and the slowest of the runs.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "calendar/view2/frmCalendar2.h"
#include "platform/ui/Application.h"
#include "support/WindowTest.h"

namespace {

struct Figures {
  double median = 0, fastest = 0, slowest = 0;
};

Figures timeRuns(int runs, const std::function<void()>& prepare, const std::function<void()>& run) {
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

void print(const char* what, const Figures& f, double goal) {
  std::printf("%-40s median %8.1f ms  fastest %8.1f  slowest %8.1f", what, f.median, f.fastest, f.slowest);
  if (goal > 0) std::printf("  (goal %.0f ms: %s)", goal, f.median < goal ? "met" : "missed");
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::PrepareUi();
  QApplication app(argc, argv);
  platform::InitUi();
  QApplication::setQuitOnLastWindowClosed(false);
  testsupport::WindowTestFolder folder;
  auto program = testsupport::makeLoadedProgram();
  jyx::RegisterView2Windows(*program);
  jyx::AppState& a = program->app;
  a.date.DisplayedYearText = " 2007";
  a.date.DisplayedMonthText = " 8";
  a.prefs.NamePictureShown = 0;

  jyx::frmCalendar2* w = nullptr;
  print("load until Busy 0", timeRuns(5, {}, [&] { w = jyx::OpenView2(*program); }), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  auto month = [&](int m) {
    a.prefs.LongTermView = 0;
    a.date.DisplayedYear = 2007;
    a.date.DisplayedMonth = m;
    a.date.DisplayedMonthText = " " + std::to_string(m);
  };
  int m = 1;
  print("Create_Calendar2, month", timeRuns(12, [&] { month(m++); }, [&] { w->Create_Calendar2(); }), 100);
  int y = 2000;
  print("Create_Calendar2, year",
        timeRuns(7,
                 [&] {
                   a.prefs.LongTermView = 1;
                   a.date.DisplayedYear = y++;
                 },
                 [&] { w->Create_Calendar2(); }),
        300);
  month(8);
  w->Create_Calendar2();
  print("copy with its bitmap",
        timeRuns(4, [&] { a.view2.CopyCount = std::min(a.view2.CopyCount, 3); },
                 [&] {
                   w->Option_MouseDown(9, 1, 0, 20, 10);
                   w->Option_MouseUp(9, 1, 0, 20, 10);
                 }),
        0);
  jyx::CloseView2(*program);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
