// The cell inspector on a real X server of its own: the detail panel of each
// data set, the day rows' data panel, the F1 box of the keyboard topic, saved
// as PNGs with sampled pixels checked; and a key step whose pointer move
// comes from the X server itself.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "../View2Fixture.h"
#include "calendar/view2/inspector/InspectorRules.h"
#include "platform/ui/Application.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Waits.h"
#include "support/WindowTestMain.h"

using namespace view2test;
namespace v2 = jyx::view2;

namespace {
bool haveX = false;

QImage shoot(jyx::frmCalendar2& w, const char* name) { return view2test::shoot(w, JYX_SCREENSHOT_DIR, name); }

// The first daily cell with at least n aspects.
bool findCell(const jyx::AppState& a, int n, int& c, int& d) {
  for (c = 1; c <= 10; ++c)
    for (d = 1; d <= a.date.DaysInMonth; ++d)
      if (int(a.engine.DailyAspects(c, d, 1, 6)) >= n) return true;
  return false;
}

// The first long-term cell (category c, month m) of a table with an aspect,
// preferring one whose first row is a conjunction; month fixed when m > 0.
template <typename Table>
bool findLongTermCell(const Table& t, int& c, int& m, int fixedMonth = 0) {
  for (bool conjunction : {true, false})
    for (c = 1; c <= 10; ++c)
      for (m = fixedMonth ? fixedMonth : 1; m <= (fixedMonth ? fixedMonth : 12); ++m)
        if (int(t(c, m, 1, 6)) >= 1 && (!conjunction || int(t(c, m, 1, 2)) == 1)) return true;
  return false;
}
}  // namespace

class InspectorScreenshot : public View2Fixture {
 protected:
  void SetUp() override {
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    View2Fixture::SetUp();
  }
};

TEST_F(InspectorScreenshot, DailyCellsInBothViews) {
  for (int astro : {1, 0}) {
    jyx::frmCalendar2& v = open({.astro = astro});
    jyx::AppState& a = app();
    int c = 0, d = 0;
    ASSERT_TRUE(findCell(a, 2, c, d) || findCell(a, 1, c, d));
    v.PictureMulti2_MouseMove(c, 0, 0, float(14 * d - 7), 5);
    const QImage shot = shoot(v, astro ? "view2-inspector-daily-astro" : "view2-inspector-daily-basic");
    const int rating = a.engine.DayRatings(c, d);
    if (rating != 4) {
      EXPECT_EQ(shot.pixel(at(v.PicDayColorMeaning, 100, 20)), rgbOf(a.colors.RatingColors[rating]));
    }
    EXPECT_EQ(shot.pixel(at(v.PicDayAspectView, 84, 25)), qRgb(0, 0, 0));
    EXPECT_TRUE(v.PicDayAspectView->isVisible());
    jyx::CloseView2(*program);
    platform::DoEvents();
  }
}

TEST_F(InspectorScreenshot, LongTermCellsAndPanelBoxes) {
  {
    jyx::frmCalendar2& v = open({.astro = 1, .longTerm = 1});
    const jyx::EngineState& e = app().engine;
    // Cells with aspects, so the shots show the long-term aspect rows.
    int c = 0, m = 0;
    ASSERT_TRUE(findLongTermCell(e.LTTAspects, c, m));
    v.PictureMulti2_MouseMove(c, 0, 0, float(19 * m - 9), 5);
    QImage shot = shoot(v, "view2-inspector-lt-transit");
    EXPECT_TRUE(v.PicDayAspectView->isVisible());
    EXPECT_EQ(v.CalMonth2->Caption(), "2007 " + app().words.MonthNames[size_t(m)]);
    // The row's aspect box: every transit conjunction but Neptune's in the
    // exception's colour.
    const int kind = int(e.LTTAspects(c, m, 1, 2)), planet = int(e.LTTAspects(c, m, 1, 1));
    const int J = kind == 1 && planet != 9 ? 5 : kind;
    EXPECT_EQ(shot.pixel(at(v.PicDayAspectView, 5, 14)), rgbOf(app().colors.AspectColors[J]));
    int rating = e.LTTRatings(c, m);
    if (rating >= 1 && rating <= 7 && rating != 4) {
      EXPECT_EQ(shot.pixel(at(v.PicDayColorMeaning, 100, 20)), rgbOf(app().colors.RatingColors[rating]));
    }
    ASSERT_TRUE(findLongTermCell(e.LTPAspects, c, m));
    v.PictureMulti3_MouseMove(c, 0, 0, float(19 * m - 9), 5);
    // The move entering the row shows the category's items; the next hides them.
    EXPECT_TRUE(v.PicXtraItems->isVisible());
    v.PictureMulti3_MouseMove(c, 0, 0, float(19 * m - 8), 5);
    EXPECT_FALSE(v.PicXtraItems->isVisible());
    shot = shoot(v, "view2-inspector-lt-progression");
    EXPECT_TRUE(v.PicDayAspectView->isVisible());
    EXPECT_EQ(v.CalMonth2->Caption(), "2007 " + app().words.MonthNames[size_t(m)]);
    rating = e.LTPRatings(c, m);
    if (rating >= 1 && rating <= 7 && rating != 4) {
      EXPECT_EQ(shot.pixel(at(v.PicDayColorMeaning, 100, 20)), rgbOf(app().colors.RatingColors[rating]));
    }
    jyx::CloseView2(*program);
    platform::DoEvents();
  }
  jyx::frmCalendar2& v = open({.astro = 1});
  const jyx::EngineState& e = app().engine;
  int c = 0, m = 0;
  ASSERT_TRUE(findLongTermCell(e.LTTAspects, c, m, 8));
  v.PicLTTmonth_MouseMove(c, 0, 0, 5, 5);
  // A second move hides the category's item list, so the aspect rows show.
  v.PicLTTmonth_MouseMove(c, 0, 0, 6, 5);
  const QImage shot = shoot(v, "view2-inspector-panel-ltt");
  EXPECT_TRUE(v.PicDayAspectView->isVisible());
  // The box's strength bar: (3 - orb) / 3 of 53 pixels, in the row's colour.
  const float orb = e.LTTAspects(c, 8, 1, 4);
  const int kind = int(e.LTTAspects(c, 8, 1, 2)), planet = int(e.LTTAspects(c, 8, 1, 1));
  const int J = kind == 1 && planet != 9 ? 5 : kind;
  const double bar = 53 * v2::ClampedAspectWeight(orb);
  if (bar >= 2) {
    EXPECT_EQ(shot.pixel(at(v.PicDayAspectView, 684, 3)), rgbOf(app().colors.AspectColors[J]));
  }
  if (bar <= 51) {
    EXPECT_EQ(shot.pixel(at(v.PicDayAspectView, 735, 3)), qRgb(255, 255, 255));
  }
  const int rating = e.LTTRatings(c, 8);
  if (rating >= 1 && rating <= 7 && rating != 4) {
    EXPECT_EQ(shot.pixel(at(v.PicDayColorMeaning, 100, 20)), rgbOf(app().colors.RatingColors[rating]));
  }
}

TEST_F(InspectorScreenshot, DayRows) {
  jyx::frmCalendar2& v = open({.astro = 1});
  jyx::AppState& a = app();
  v.PicDayLetter_MouseMove(0, 0, float(14 * 10 - 7), 5);
  QImage shot = shoot(v, "view2-dayrow-weekday");
  for (int r = 1; r <= 10; ++r) {
    const int rating = a.engine.DayRatings(r, 10);
    if (rating != 4) {
      EXPECT_EQ(shot.pixel(at(v.PicAvData, 556, 17 * r - 8)), rgbOf(a.colors.RatingColors[rating])) << r;
    }
  }
  v.PicMoonphase_MouseMove(0, 0, float(14 * 10 - 7), 5);
  shot = shoot(v, "view2-dayrow-moon");
  EXPECT_EQ(shot.pixel(at(v.PicAvData, 600, 40)), qRgb(190, 196, 221));
  EXPECT_EQ(shot.pixel(at(v.PicAvData, 700, 150)), qRgb(190, 196, 221));
}

TEST_F(InspectorScreenshot, KeyboardHelpBox) {
  jyx::frmCalendar2& v = open();
  jyx::AppState& a = app();
  a.tips.TipsOn = 0;
  a.tips.F1TipShown[1] = 0;  // the box starts switched off
  // The real pointer rests on the cell, so no move from elsewhere clears the topic.
  v.MovePointerTo(v2::MonthCellTarget(5, 3));
  for (int i = 0; i < 10; ++i) platform::WaitWithEvents(0.01);
  v.PictureMulti2_MouseMove(3, 0, 0, float(14 * 5 - 7), 5);
  ASSERT_EQ(a.tips.F1TipContext, 5);
  int key = v2::kKeyF1;
  v.PictureMulti2_KeyDown(3, key, 0);
  EXPECT_TRUE(v.PicMisc->isVisible());
  const QImage shot = shoot(v, "view2-keyboard-f1");
  // The whole box lies on top of the grid rows: its white margins show
  // down to its bottom, over the coloured cells below row 1.
  const int h = v.PicMisc->height(), wd = v.PicMisc->width();
  EXPECT_EQ(h, 274);
  for (QPoint p : {QPoint(wd - 8, 90), QPoint(wd - 8, 150), QPoint(wd - 8, 200), QPoint(4, h - 4)})
    EXPECT_EQ(shot.pixel(at(v.PicMisc, p.x(), p.y())), qRgb(255, 255, 255)) << p.x() << "," << p.y();
  v.PictureMulti2_KeyDown(3, key, 0);
  EXPECT_FALSE(v.PicMisc->isVisible());
  EXPECT_EQ(a.tips.F1TipContext, 0);
}

TEST_F(InspectorScreenshot, ProgressionBoxClickShowsTheWheelPanel) {
  jyx::frmCalendar2& v = open();
  jyx::AppState& a = app();
  v.PicLTPmonth_MouseDown(3, 1, 0, 5, 5);
  v.PicLTPmonth_MouseUp(3, 1, 0, 5, 5);
  ASSERT_EQ(a.prefs.AstroViewOn, 1);
  v.PicLTPmonth_MouseMove(3, 0, 0, 5, 5);
  const QImage shot = shoot(v, "view2-ltbox-astro-switch");
  EXPECT_TRUE(v.PicWheelAV1->isVisible());
  // The wheel's frame and the planet strip's first dot (the Sun's colour).
  EXPECT_EQ(shot.pixel(at(v.PicWheelAV1, 0, 5)), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(at(v.PicVerticalPlanets, 10, 10)), rgbOf(a.colors.CategoryColors[1]));
}

TEST_F(InspectorScreenshot, KeyStepWithRealPointerMotion) {
  jyx::frmCalendar2& v = open();
  jyx::AppState& a = app();
  for (int i = 0; i < 5; ++i) platform::DoEvents();
  v.PictureMulti2_MouseMove(3, 0, 0, float(14 * 5 - 7), 5);
  int key = v2::kKeyDown;
  v.PictureMulti2_KeyDown(3, key, 0);
  EXPECT_EQ(v.mapFromGlobal(QCursor::pos()), QPoint(300 + 14 * 5, 122 + 80));
  // The X server's move reaches row 4, a row other than the one drawn
  // last: its handler takes the row and draws the cell.
  for (int i = 0; i < 40 && a.view2Cursor.LastDetailRow != 4; ++i) platform::WaitWithEvents(0.01);
  EXPECT_EQ(a.view2Cursor.LastDetailRow, 4);
  EXPECT_EQ(a.view2Cursor.View2DetailShown, 0);
  EXPECT_EQ(v.CalMonth2->Caption(), "August 5,  2007");
}

int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
