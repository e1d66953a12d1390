// View 1 on a real X server, saved as PNGs: the three sizes, the quad and
// year overviews, the month strip and the options menu, with the pixels that
// tell the grid lines, grey cells, today's frame, tile backs, bars and button
// faces apart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QScreen>
#include <set>

#include "calendar/startup/ExitProgram.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/Waits.h"
#include "support/WindowTest.h"
#include "support/WindowTestMain.h"

using jyx::frmCalendarSmall;

namespace {
// Stays false unless a display is found; SetUp reads it to decide whether a test can run.
bool haveX = false;

// Captures what is really on the screen, so anything lying over the window is in the picture too.
// The image is cropped to the window, which makes its pixel (0, 0) the window's corner, as the
// lookups below expect.
QImage grab(frmCalendarSmall& w, const char* name) {
  // Runs the event loop for about a quarter of a second in all, so that pending paints reach the
  // screen before it is read.
  for (int i = 0; i < 5; ++i) platform::WaitWithEvents(0.05);
  QImage shot = QGuiApplication::primaryScreen()
                    ->grabWindow(0)
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32)
                    .copy(QRect(w.pos(), w.size()));
  // Saving doesn't create folders, so the target folder must exist first.
  QDir().mkpath(JYX_SCREENSHOT_DIR);
  const QString path = QString(JYX_SCREENSHOT_DIR) + "/" + name + ".png";
  // A non-fatal check, since a fatal one can't be used in a function that returns a value. The
  // pixel checks still run if the file can't be written.
  EXPECT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());
  return shot;
}

// The screen pixel of a point of a child control.
QRgb at(const QImage& shot, frmCalendarSmall& w, QWidget* c, int x, int y) {
  // Control coordinates become window coordinates, whatever panels lie between; the control must
  // be a descendant of the window.
  const QPoint p = c->mapTo(&w, QPoint(x, y));
  // The alpha byte is masked off here and in rgb() alike, so that the two values compare equal on
  // colour alone.
  return shot.pixel(p) & 0xFFFFFF;
}
QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

// Gives each test its own program and folder. A test opens the window in one size, drives it by
// calling handlers directly, then grabs the screen and compares single pixels.
class View1Shots : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here returns before the program is made and keeps the test body from running, so the
    // body can rely on the program being there.
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    program = testsupport::makeLoadedProgram();
    jyx::RegisterView1Windows(*program);
  }
  // The size and the first-show state are set before the window is opened, because the load works
  // from them. The returned reference belongs to the program's current view 1 window.
  frmCalendarSmall& open(int mode) {
    // A pointer resting over the window would light a control and change the colours being
    // compared.
    testsupport::pointerOffTheWindows();
    program->app.prefs.ViewMode = mode;
    program->app.view.FirstShow = 1;
    program->windows.openView1(*program);
    frmCalendarSmall& w = *jyx::OpenView1Window(*program);
    w.hooks = {};  // the window's own faces, without its screens
    return w;
  }
  // Gathers the colours of classes 1 to 7 in the form that at() returns. Tests use the set where
  // the exact class of a day or month isn't the point.
  std::set<QRgb> ratingColours() {
    std::set<QRgb> s;
    for (int k = 1; k <= 7; ++k) {
      const jyx::ColorValue c = program->app.colors.RatingColors[size_t(k)];
      s.insert(rgb(jyx::RedOf(c), jyx::GreenOf(c), jyx::BlueOf(c)));
    }
    return s;
  }
  // Declared before the program, so it is destroyed after it: the folder outlives the program that
  // uses it.
  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
};
}  // namespace

TEST_F(View1Shots, MainWithTodaysFrame) {
  frmCalendarSmall& w = open(0);
  // The window opens on the saved month, August 2007; releasing the Today button switches to the
  // current month, where the frame is drawn.
  w.PicCurrent_MouseUp(1, 0, 0, 0);
  const QImage shot = grab(w, "view1-main");
  // Fatal, because the positions below only make sense in a window of this size.
  ASSERT_EQ(shot.size(), QSize(433, 460));
  EXPECT_EQ(at(shot, w, w.PicCal1, 51, 100), rgb(50, 50, 50));  // grid line
  const platform::DateParts today = platform::Today();
  EXPECT_EQ(at(shot, w, &w.PicDayBox(today.day), 2, 2), rgb(150, 225, 255));  // today's frame
  EXPECT_EQ(at(shot, w, w.PicCal1, 3, 30), rgb(240, 240, 240));                // weekday row
  // The first build shows the date bar and the menu row; the Name button's
  // face: a grey-50 outline around the ramp, lighter at the top.
  EXPECT_EQ(at(shot, w, w.CmdName, 0, 10), rgb(50, 50, 50));
  EXPECT_GT(qRed(at(shot, w, w.CmdName, 3, 2)), qRed(at(shot, w, w.CmdName, 3, 20)));
  EXPECT_EQ(at(shot, w, w.PicMonthSel, 3, 18), rgb(195, 245, 235));
}

TEST_F(View1Shots, EnhancedWithLongTermBars) {
  frmCalendarSmall& w = open(1);
  const QImage shot = grab(w, "view1-enhanced");
  ASSERT_EQ(shot.size(), QSize(433, 593));
  EXPECT_EQ(at(shot, w, w.PicCal1, 20, 60), rgb(210, 210, 210));  // grey cell before 1 August 2007
  const auto colours = ratingColours();
  // Each bar is probed at two heights and counts once if either shows a rating colour, so 12 means
  // that no month was left unpainted.
  int bars = 0;
  for (int n = 1; n <= 12; ++n)
    bars += colours.count(at(shot, w, &w.PicLTTmonth(n), 12, 6)) || colours.count(at(shot, w, &w.PicLTTmonth(n), 12, 18));
  EXPECT_EQ(bars, 12);
  EXPECT_EQ(at(shot, w, w.PicLTBak, 50, 10), rgb(0, 0, 0));  // grid of the panel
}

TEST_F(View1Shots, FullWithSidePanels) {
  frmCalendarSmall& w = open(2);
  const QImage shot = grab(w, "view1-full");
  ASSERT_EQ(shot.size(), QSize(800, 599));
  // The item panel belongs to the Full size, so its visibility tells this layout from the two
  // smaller ones.
  EXPECT_TRUE(w.picItemBase->isVisible());
  EXPECT_EQ(at(shot, w, w.PicCatSelHead, 0, 5), rgb(210, 215, 225));  // heading gradient ends
  EXPECT_EQ(at(shot, w, w.CmdQuad, 0, 10), rgb(50, 50, 50));
}

TEST_F(View1Shots, QuadOverview) {
  frmCalendarSmall& w = open(1);
  // The release handler alone opens the overview; no press has to come first.
  w.lblCmdQuad_MouseUp(1, 0, 0, 0);
  const QImage shot = grab(w, "view1-quad");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(at(shot, w, &w.PicCalQuadMonth(k), 0, 60), rgb(0, 0, 0)) << k;           // tile outline
    EXPECT_EQ(at(shot, w, &w.PicCalQuadMonth(k), 3, 20), rgb(240, 240, 240)) << k;     // weekday band
  }
  // The navigator's month captions on their strip.
  EXPECT_EQ(at(shot, w, w.PicQuadDate, 0, 10), rgb(0, 0, 0));
  EXPECT_EQ(at(shot, w, w.PicQuadDate, 160, 2), rgb(195, 245, 235));
}

TEST_F(View1Shots, YearOverview) {
  frmCalendarSmall& w = open(1);
  w.lblCmdYear_MouseUp(1, 0, 0, 0);
  const QImage shot = grab(w, "view1-year");
  EXPECT_EQ(at(shot, w, w.PicCalYearMonth, 40, 100), rgb(0, 0, 0));
  EXPECT_EQ(at(shot, w, w.PicCalYearMonth, 37, 12), rgb(240, 240, 240));  // month-name column
  const auto colours = ratingColours();
  // Rows are 17 pixels high, so 17 x 6 - 8 = 94 falls in the middle of the sixth row, which spans
  // 85 to 102. A rating colour there shows that the row was painted.
  EXPECT_TRUE(colours.count(at(shot, w, w.PicCalYearMonth, 185, 17 * 6 - 8)));
}

TEST_F(View1Shots, MonthStrip) {
  frmCalendarSmall& w = open(1);
  // Opens the strip without hovering over it, so cell 4 is expected in its normal face; the lit
  // face has its own test further down.
  w.lblMonthSel_MouseUp(1, 0, 0, 0);
  const QImage shot = grab(w, "view1-month-strip");
  EXPECT_EQ(at(shot, w, &w.PicMonthRange(4), 10, 18), rgb(195, 245, 235));
  EXPECT_EQ(at(shot, w, &w.PicMonthRange(4), 0, 10), rgb(0, 0, 0));
}

TEST_F(View1Shots, OptionsMenu) {
  frmCalendarSmall& w = open(1);
  w.lblCmdOptions_MouseUp(1, 0, 0, 0);
  const QImage shot = grab(w, "view1-options");
  EXPECT_EQ(at(shot, w, w.PicBackgdMenu, 60, 5), rgb(220, 220, 220));
  EXPECT_EQ(at(shot, w, w.PicBackgdMenu, 10, 20), rgb(120, 120, 120));  // engraved heading frame
  EXPECT_EQ(at(shot, w, &w.PicBackgdMenuBut(3), 0, 10), rgb(50, 50, 50));
}

TEST_F(View1Shots, LitFacesOfTheMonthStripAndDateBar) {
  frmCalendarSmall& w = open(1);
  // Hovering also asks for tips, and a balloon could cover the faces being read.
  program->app.tips.TipsOn = 0;
  testsupport::pointerOffTheWindows();
  w.lblMonthSel_MouseUp(1, 0, 0, 0);
  w.PicMonthRange_MouseMove(4, 0, 0, 5, 5);
  const QImage strip = grab(w, "view1-hover-month-cell");
  EXPECT_EQ(at(strip, w, &w.PicMonthRange(4), 10, 18), rgb(215, 210, 255));
  // The neighbouring cell keeps its normal face: only the hovered one is lit.
  EXPECT_EQ(at(strip, w, &w.PicMonthRange(5), 10, 18), rgb(195, 245, 235));
  // Closes the month strip before the date bar's own buttons are tried.
  w.PicRangeExit_MouseUp(1, 0, 0, 0);
  w.PicAgendaBut_MouseMove(0, 0, 0, 0);
  // Lighting the next-month arrow doesn't put out the agenda button, so one picture can show both
  // lit.
  w.PicMonthNext_MouseMove(0, 0, 0, 0);
  const QImage bar = grab(w, "view1-hover-agenda");
  const jyx::ColorValue hover = program->app.colors.HoverColor;
  const QRgb lit = rgb(jyx::RedOf(hover), jyx::GreenOf(hover), jyx::BlueOf(hover));
  EXPECT_EQ(at(bar, w, w.PicAgendaBut, 40, 2), lit);
  EXPECT_EQ(at(bar, w, w.PicAgendaBut, 0, 10), rgb(0, 0, 0));
  EXPECT_EQ(at(bar, w, w.PicMonthNext, 2, 2), lit);
}

TEST_F(View1Shots, LitArrowOfAnOpenDayText) {
  frmCalendarSmall& w = open(1);
  program->app.tips.TipsOn = 0;
  testsupport::pointerOffTheWindows();
  // A left release on day 10 opens its text, which brings up the arrows tested here.
  w.PicDayBox_MouseUp(10, 1, 0, 5, 5);
  ASSERT_TRUE(w.PicTextNextDay->isVisible());
  w.PicTextNextDay_MouseMove(0, 0, 0, 0);
  const QImage shot = grab(w, "view1-text-arrow-lit");
  const jyx::ColorValue hover = program->app.colors.HoverColor;
  EXPECT_EQ(at(shot, w, w.PicTextNextDay, 2, 2), rgb(jyx::RedOf(hover), jyx::GreenOf(hover), jyx::BlueOf(hover)));
  // The opposite arrow must stay normal, which shows that the light belongs to the hovered arrow
  // and not to the whole panel.
  EXPECT_EQ(at(shot, w, w.PicTextBackDay, 2, 2), rgb(240, 240, 240));
}

TEST_F(View1Shots, TipBalloonOfTheNextMonthArrow) {
  frmCalendarSmall& w = open(1);
  testsupport::pointerOffTheWindows();
  auto& tips = program->app.tips;
  tips.TipsOn = 1;
  // A ticked tip isn't shown, so the ticks are cleared; the pending mark is cleared next, so the
  // hover counts as a new request.
  for (int k = 1; k <= 50; ++k) tips.TipChecked[size_t(k)] = 0;
  tips.TipPending = 0;
  w.PicMonthNext_MouseMove(0, 0, 0, 0);
  ASSERT_TRUE(w.PicToolTip->isVisible());
  const QImage shot = grab(w, "view1-tip-balloon");
  // The balloon stands where the table puts it in the Enhanced size, with
  // the lit arrow beside it.
  EXPECT_EQ(w.PicToolTip->y(), 390);
  EXPECT_EQ(w.PicToolTip->x(), 50);
  const jyx::ColorValue hover = program->app.colors.HoverColor;
  // (the balloon's lower frame covers the arrow's top rows)
  EXPECT_EQ(at(shot, w, w.PicMonthNext, 19, 19), rgb(jyx::RedOf(hover), jyx::GreenOf(hover), jyx::BlueOf(hover)));
  // Being visible doesn't prove that the balloon was drawn. A pixel near its top must differ from
  // a background pixel in the same picture.
  EXPECT_NE(at(shot, w, w.PicToolTip, w.PicToolTip->width() / 2, 3), at(shot, w, w.Picture1, 5, 300));
}

// Hands over the display flag together with the arguments, so that it can be settled before the
// tests read it.
int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
