// View 1 with its screens and pickers on a private Xvfb, saved as
// build/screenshots/view1-window-*.png: the day text, the agenda, the day
// list, the recent items and the comparison as the real window shows them,
// with sampled pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "calendar/startup/ExitProgram.h"
#include "calendar/view1/View1Panels.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/ui/Application.h"
#include "platform/ui/Waits.h"
#include "support/WindowTest.h"
#include "support/WindowTestMain.h"

using jyx::frmCalendarSmall;

namespace {
bool haveX = false;

QImage grab(frmCalendarSmall& w, const char* name) {
  for (int i = 0; i < 5; ++i) platform::WaitWithEvents(0.05);
  QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(
      QRect(w.pos(), w.size()));
  QDir().mkpath(JYX_SCREENSHOT_DIR);
  const QString path = QString(JYX_SCREENSHOT_DIR) + "/" + name + ".png";
  EXPECT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());
  return shot;
}

platform::Color at(const QImage& shot, frmCalendarSmall& w, QWidget* c, int x, int y) {
  return platform::FromQRgb(shot.pixel(c->mapTo(&w, QPoint(x, y))));
}

class View1PanelShots : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    program = testsupport::makeLoadedProgram();
    jyx::RegisterView1Windows(*program);
    jyx::RegisterView1Panels();
  }
  frmCalendarSmall& open(int mode) {
    program->app.prefs.ViewMode = mode;
    program->app.view.FirstShow = 1;
    program->windows.openView1(*program);
    return *jyx::OpenView1Window(*program);
  }
  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
};
}  // namespace

TEST_F(View1PanelShots, ScreensAndPickersInTheWindow) {
  frmCalendarSmall& w = open(2);
  jyx::AppState& a = program->app;
  int d = 1;
  for (int day = 1; day <= a.date.DaysInMonth; ++day)
    if (int(a.engine.DailyAspects(a.items.CurrentCategory, day, 1, 6)) > 0) {
      d = day;
      break;
    }
  w.PicDayBox_MouseUp(d, 1, 0, 20, 10);
  QImage shot = grab(w, "view1-window-text-day");
  EXPECT_EQ(at(shot, w, w.PicCalText, 0, 100), platform::RGB(50, 50, 50));  // the panel's outline
  w.CentrePanelExit();

  w.PicDayBox_MouseUp(d, 2, 0, 20, 10);
  shot = grab(w, "view1-window-agenda");
  EXPECT_EQ(at(shot, w, w.PicCalAgenda, 0, 100), platform::RGB(0, 0, 0));  // the black frame
  w.CentrePanelExit();

  w.lblSpecific->MouseMove(0, 0, 5, 5);
  shot = grab(w, "view1-window-recent-items");
  EXPECT_TRUE(w.PicRecentItems->Visible());
  EXPECT_EQ(at(shot, w, w.PicRecentItems, 170, 8), platform::RGB(245, 245, 245));  // a row's back
  EXPECT_TRUE(w.PicPlanets->Visible());

  w.Picture1_MouseMove(0, 0, 5, 5);
  a.tips.TipsOn = 1;
  w.MenuButton_MouseUp(3, 4, 1);
  shot = grab(w, "view1-window-compare");
  EXPECT_EQ(at(shot, w, w.PicEmptyBox2, 100, 50), platform::RGB(220, 220, 220));
  w.hooks.EndCompare(w);
  EXPECT_EQ(a.tips.TipsOn, 1);
}

int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
