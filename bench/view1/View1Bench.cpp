// Times view 1 with the built packs in a temporary program folder, offscreen:
// the load with its first build (reveal included) in each size, a month step
// inside a year and one across a year, the quad and the year overviews.
// Goals: a month step under 50 ms, a year overview under 250 ms.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/ui/Application.h"
#include "platform/ui/Waits.h"
#include "support/WindowTest.h"

namespace {
// Median and slowest of n runs, in milliseconds.
void report(const char* what, int n, const std::function<void()>& run,
            const std::function<void()>& setup = {}) {
  bench::print(what, bench::timeRuns(n, setup, run), 0);
}

void showMonth(jyx::Program& p, jyx::frmCalendarSmall& w, int year, int month) {
  p.app.date.ShowYear(year);
  p.app.date.ShowMonth(month);
  p.app.view.Busy = 1;
  w.Create_Calendar1();
}
}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::UiApplication app(argc, argv);

  testsupport::WindowTestFolder folder;
  auto program = testsupport::makeLoadedProgram();
  jyx::RegisterView1Windows(*program);
  jyx::Program& p = *program;

  const char* sizes[3] = {"Main", "Enhanced", "Full"};
  for (int mode = 0; mode <= 2; ++mode) {
    const std::string label = std::string("load and first build, ") + sizes[mode];
    report(label.c_str(), repeats, [&] {
      p.app.prefs.ViewMode = mode;
      p.app.view.FirstShow = 1;
      p.windows.openView1(p);
    });
  }
  for (int mode = 0; mode <= 2; ++mode) {
    p.app.prefs.ViewMode = mode;
    p.app.view.FirstShow = 2;
    p.windows.openView1(p);
    jyx::frmCalendarSmall& w = *jyx::OpenView1Window(p);
    showMonth(p, w, 2007, 6);
    auto step = [&] {
      w.PicMonthNext_MouseDown(1, 0, 0, 0);
      w.PicMonthNext_MouseUp(1, 0, 0, 0);
    };
    std::string label = std::string("month step inside a year, ") + sizes[mode];
    report(label.c_str(), repeats, step, [&] { showMonth(p, w, 2007, 6); });
    label = std::string("month step across a year, ") + sizes[mode];
    report(label.c_str(), repeats, step, [&] { showMonth(p, w, 2007, 12); });
    label = std::string("quad overview open and close, ") + sizes[mode];
    report(label.c_str(), repeats, [&] {
      w.lblCmdQuad_MouseUp(1, 0, 0, 0);
      w.lblCmdQuad_MouseUp(1, 0, 0, 0);
    });
    label = std::string("year overview (DrawCalYear), ") + sizes[mode];
    w.lblCmdYear_MouseUp(1, 0, 0, 0);
    report(label.c_str(), repeats, [&] { w.DrawCalYear(); });
    w.lblCmdYear_MouseUp(1, 0, 0, 0);
  }
  return 0;
}
