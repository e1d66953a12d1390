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

#include "bench/BenchFigures.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/ui/Application.h"
#include "support/WindowTest.h"

using bench::Figures;
using bench::print;
using bench::timeRuns;

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::UiApplication app(argc, argv);
  testsupport::WindowTestFolder folder;
  auto program = testsupport::makeLoadedProgram();
  jyx::RegisterView2Windows(*program);
  jyx::AppState& a = program->app;
  a.date.ShowYear(2007, jyx::Spelling::Signed);
  a.date.ShowMonth(8);
  a.prefs.NamePictureShown = 0;

  jyx::frmCalendar2* w = nullptr;
  print("load until Busy 0", timeRuns(5, {}, [&] { w = jyx::OpenView2(*program); }), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  auto month = [&](int m) {
    a.prefs.LongTermView = 0;
    a.date.ShowYear(2007);
    a.date.ShowMonth(m);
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
                   w->PicButtonCopy_MouseDown(1, 0, 20, 10);
                   w->PicButtonCopy_MouseUp(1, 0, 20, 10);
                 }),
        0);
  jyx::CloseView2(*program);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
