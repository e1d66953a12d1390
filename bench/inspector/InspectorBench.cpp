// Times the cell inspector of view 2 as a user meets it (goal: each under
// 16 ms, one frame):
// - DrawCellDetail for a daily cell with three aspect rows in the Astro View;
// - DrawAvDayRows for the day of the weekday-letter row with the most
//   aspects of the month, and for that day loaded with 30 entries;
// - one arrow key on the grid with its detail (the key's 0.01 s wait for
//   pending events included, and given apart).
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
  a.prefs.AstroViewOn = 1;
  a.prefs.LongTermView = 0;
  jyx::frmCalendar2* w = jyx::OpenView2(*program);

  // The cell with the most aspects, and the day with the most of them.
  int bestC = 1, bestD = 1, bestDay = 1, most = -1, mostDay = -1;
  for (int d = 1; d <= a.date.DaysInMonth; ++d) {
    int day = 0;
    for (int c = 1; c <= 10; ++c) {
      const int n = int(a.engine.DailyAspects(c, d, 1, 6));
      day += n;
      if (n > most) most = n, bestC = c, bestD = d;
    }
    if (day > mostDay) mostDay = day, bestDay = d;
  }
  std::printf("cell (%d, %d) with %d aspects; day %d with %d aspects\n", bestC, bestD, most, bestDay, mostDay);

  print("DrawCellDetail, daily, Astro View",
        timeRuns(50, {}, [&] { w->DrawCellDetail(jyx::view2::CellDataSet::Daily, bestC, bestD); }), 16);
  a.wheel.WheelShowsDay = 1;
  print("DrawAvDayRows, weekday-letter row",
        timeRuns(50, {}, [&] { w->DrawDayDetail(jyx::view2::DayDetailRow::Letter, bestDay); }), 16);
  // The most a day can hold: three aspects of planets 1..6 in every row.
  for (int r = 1; r <= 10; ++r) {
    for (int s = 1; s <= 3; ++s) {
      a.engine.DailyAspects(r, bestDay, s, 1) = float(s + 1);
      a.engine.DailyAspects(r, bestDay, s, 2) = float(s);
      a.engine.DailyAspects(r, bestDay, s, 3) = float(r);
      a.engine.DailyAspects(r, bestDay, s, 4) = 0.5f * s;
      a.engine.DailyAspects(r, bestDay, s, 5) = 30.f * s + r;
    }
    a.engine.DailyAspects(r, bestDay, 1, 6) = 3;
  }
  print("DrawAvDayRows, weekday-letter row, 30 entries",
        timeRuns(50, {}, [&] { w->DrawDayDetail(jyx::view2::DayDetailRow::Letter, bestDay); }), 16);
  a.wheel.WheelShowsDay = 0;
  w->PictureMulti2_MouseMove(bestC, 0, 0, float(14 * bestD - 7), 5);
  int key = 39;
  const Figures step = timeRuns(30, {}, [&] {
    a.view2Cursor.CursorDayPrev = bestD - 1;
    w->PictureMulti2_KeyDown(bestC, key, 0);
  });
  print("key step with its detail (wait included)", step, 0);
  std::printf("%-44s median %7.2f ms  (goal 16 ms: %s)\n", "key step without the 10 ms wait",
              step.median - 10, step.median - 10 < 16 ? "met" : "missed");
  jyx::CloseView2(*program);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}
