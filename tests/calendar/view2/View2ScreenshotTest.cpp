// View 2 on a real X server of its own, saved as PNGs: the month grid in
// both views, the year list, the long-term grid, the category panel, the
// recent-names popup, the names editor, the copies and the wheel options,
// each with sampled pixels checked against what the window draws there.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "View2Fixture.h"
#include "platform/ui/Application.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Waits.h"
#include "support/WindowTestMain.h"

using namespace view2test;
using MB = jyx::frmCalendar2::MenuButton;

namespace {
bool haveX = false;

QImage shoot(jyx::frmCalendar2& w, const char* name) { return view2test::shoot(w, JYX_SCREENSHOT_DIR, name); }
}  // namespace

class View2Screenshot : public View2Fixture {
 protected:
  void SetUp() override {
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    View2Fixture::SetUp();
  }
};

TEST_F(View2Screenshot, MonthBasic) {
  jyx::frmCalendar2& v = open();
  const QImage shot = shoot(v, "view2-month-basic");
  ASSERT_EQ(shot.size(), QSize(800, 539));
  jyx::AppState& a = app();
  // Every category row's first day cell shows its class colour.
  for (int c = 1; c <= 10; ++c) {
    const int cls = a.engine.DayRatings(c, 1);
    if (cls == 4) continue;
    EXPECT_EQ(shot.pixel(at(&v.PictureMulti2(c), 7, 5)), rgbOf(a.colors.RatingColors[cls])) << c;
  }
  EXPECT_EQ(shot.pixel(at(v.Picture2, 400, 0)), qRgb(0, 0, 0));                       // title strip frame
  EXPECT_EQ(shot.pixel(at(&v.PlanetBox(1), 2, 10)), rgbOf(a.colors.CategoryColors[1]));  // Sun's box
  EXPECT_EQ(shot.pixel(at(v.PicCategoryHead, 150, 12)), qRgb(215, 220, 255));
}

TEST_F(View2Screenshot, MonthAstro) {
  jyx::frmCalendar2& v = open({.astro = 1});
  v.Picture1_MouseMove(0, 0, 400, 300);
  const QImage shot = shoot(v, "view2-month-astro");
  EXPECT_TRUE(v.PicWheelAV1->isVisible());
  EXPECT_TRUE(v.PicWheelOptions->isVisible());
  EXPECT_EQ(shot.pixel(at(v.PicWheelAV1, 0, 100)), qRgb(0, 0, 0));  // wheel frame
  EXPECT_EQ(shot.pixel(at(v.PicVerticalPlanets, 10, 40)), qRgb(50, 50, 50));  // a separator
  // The option buttons' teal indicator for the styles that are on.
  EXPECT_EQ(shot.pixel(at(v.PicZodiacStyle, 5, 14)), qRgb(50, 230, 190));
}

TEST_F(View2Screenshot, YearList) {
  jyx::frmCalendar2& v = open();
  v.lblYear_MouseUp(1, 0, 5, 5);
  v.PicYearRange2_MouseMove(0, 0, 5, 27 * 5 + 10);
  const QImage shot = shoot(v, "view2-year");
  EXPECT_EQ(shot.pixel(at(v.PicYearRange2, 30, 3)), qRgb(205, 235, 255));
  EXPECT_EQ(shot.pixel(at(v.PicYearRangeBut, 3, 3)), rgbOf(app().colors.HoverColor));
  EXPECT_EQ(shot.pixel(at(v.PicYearRange2, 30, 27)), qRgb(0, 0, 0));
}

TEST_F(View2Screenshot, LongTerm) {
  jyx::frmCalendar2& v = open({.longTerm = 1});
  const QImage shot = shoot(v, "view2-longterm");
  jyx::AppState& a = app();
  for (int c = 1; c <= 10; ++c) {
    const int cls = a.engine.LTTRatings(c, 6);
    if (cls >= 1 && cls != 4)
      EXPECT_EQ(shot.pixel(at(&v.PictureMulti2(c), 19 * 6 - 10, 5)), rgbOf(a.colors.RatingColors[cls])) << c;
  }
  EXPECT_EQ(shot.pixel(at(v.PicCalEnd2, 4, 100)), qRgb(215, 220, 255));
  EXPECT_EQ(shot.pixel(at(v.PicHead2, 50, 10)), qRgb(230, 230, 235));
}

TEST_F(View2Screenshot, CategoryPanel) {
  jyx::frmCalendar2& v = open();
  v.lblMultiCategory_MouseMove(3, 0, 0, 10, 10);
  const QImage shot = shoot(v, "view2-category-panel");
  EXPECT_EQ(shot.pixel(at(v.PlanetBox2, 3, 3)), rgbOf(app().colors.CategoryColors[3]));
  EXPECT_EQ(shot.pixel(at(v.PicXtraItems, 0, 60)), qRgb(0, 0, 0));
  EXPECT_TRUE(v.PlanetPics->isVisible());
}

TEST_F(View2Screenshot, RecentPopup) {
  jyx::frmCalendar2& v = open();
  v.lblName_MouseMove(0, 0, 5, 5);
  v.PicRecentNames1_MouseMove(0, 0, 20, 20);
  const QImage shot = shoot(v, "view2-recent-popup");
  EXPECT_EQ(shot.pixel(at(v.PicRecentNames1, 100, 18)), qRgb(220, 215, 255));  // row 2 lit
  EXPECT_EQ(shot.pixel(at(v.PicRecentNames1, 0, 10)), qRgb(0, 0, 0));
}

TEST_F(View2Screenshot, NamesEditor) {
  jyx::frmCalendar2& v = open();
  v.lblName_MouseUp(2, 0, 5, 5);
  const QImage shot = shoot(v, "view2-names-editor");
  EXPECT_TRUE(v.LstEditRecentNames->isVisible());
  EXPECT_EQ(shot.pixel(at(v.LstEditRecentNames, v.LstEditRecentNames->width() - 8,
                          v.LstEditRecentNames->height() - 3)),
            qRgb(255, 245, 200));
}

TEST_F(View2Screenshot, Copies) {
  jyx::frmCalendar2& v = open();
  for (int n = 0; n < 2; ++n) {
    v.PicButtonCopy_MouseDown(1, 0, 20, 10);
    v.PicButtonCopy_MouseUp(1, 0, 20, 10);
  }
  const QImage shot = shoot(v, "view2-copies");
  ASSERT_TRUE(v.PicMultiCal->isVisible());
  // The strip's first copy shows the title strip's frame; below the second
  // copy the strip is white.
  EXPECT_EQ(shot.pixel(at(v.PicMultiCal, 400, 0)), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(at(v.PicMultiCal, 400, 308)), qRgb(0, 0, 0));
  EXPECT_EQ(shot.pixel(at(v.PicMultiCal, 400, 306)), qRgb(255, 255, 255));
}

TEST_F(View2Screenshot, WheelOptions) {
  jyx::frmCalendar2& v = open({.astro = 1});
  v.Picture1_MouseMove(0, 0, 400, 300);
  v.PicPlanetStyle_MouseMove(0, 0, 30, 10);
  const QImage shot = shoot(v, "view2-wheel-options");
  EXPECT_EQ(shot.pixel(at(v.PicPlanetStyle, 60, 3)), rgbOf(app().colors.HoverColor));
  EXPECT_EQ(shot.pixel(at(v.PicAspectStyle, 60, 3)) == rgbOf(app().colors.HoverColor), false);
  EXPECT_EQ(shot.pixel(at(v.PicWheelOptions, 0, 50)), qRgb(0, 0, 0));
}

int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
