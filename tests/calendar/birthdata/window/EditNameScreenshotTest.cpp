// The birth-data window on a real X server, one screenshot a step: the name,
// the year, day and time grids, the country and city lists, and a typed
// place's latitude and time-zone boxes. Each shot is saved as a PNG and
// sampled where the step shows its colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "EditNameFixture.h"
#include "platform/ui/Waits.h"
#include "support/WindowTestMain.h"

using editnametest::EditNameFixture;

namespace {
bool haveX = false;

QImage Shoot(jyx::frmEditName& f, const char* name) {
  for (int i = 0; i < 5; ++i) {
    platform::DoEvents();
    platform::WaitWithEvents(0.03);
  }
  const QRect area(f.pos(), QSize(654, 442));
  QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  shot = shot.copy(area);
  QDir().mkpath(JYX_SCREENSHOT_DIR);
  const QString path = QString(JYX_SCREENSHOT_DIR) + "/birthdata-" + name + ".png";
  EXPECT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());
  return shot;
}

QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }

// Pixels of the area near the colour.
int Near(const QImage& img, QRect area, QRgb c, int tol = 6) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = img.pixel(x, y);
      if (std::abs(qRed(p) - qRed(c)) <= tol && std::abs(qGreen(p) - qGreen(c)) <= tol &&
          std::abs(qBlue(p) - qBlue(c)) <= tol)
        ++n;
    }
  return n;
}
}  // namespace

TEST(EditNameScreenshot, EachStep) {
  if (!haveX) GTEST_SKIP() << "no X server could be had";
  EditNameFixture fx;
  jyx::frmEditName& f = fx.open(0);
  const QRgb select = Rgb(40, 240, 190);
  fx.typeName("Robin Vale");

  QImage name = Shoot(f, "name");
  // Only the 202-pixel name step shows: below it lies the screen.
  EXPECT_GT(Near(name, QRect(40, 131, 50, 22), Rgb(225, 217, 255)), 300);  // the name head
  EXPECT_GT(Near(name, QRect(482, 38, 136, 3), Rgb(255, 255, 255), 10), 200);  // Help's white top
  EXPECT_EQ(Near(name, QRect(100, 250, 400, 150), Rgb(200, 200, 200), 60), 0);

  f.NextStep();
  QImage year = Shoot(f, "year");
  // 1970 (no year yet) is on the page from 1950 but not lit; the grid shows.
  EXPECT_GT(Near(year, QRect(37, 194, 50, 25), Rgb(202, 222, 255)), 800);
  EXPECT_EQ(Near(year, QRect(36, 193, 551, 151), select), 0);
  EXPECT_GT(Near(year, QRect(36, 162, 90, 24), Rgb(202, 222, 255)), 1000);  // "Birth Year"

  fx.pickYear(1965);
  fx.pickMonth(3);
  QImage day = Shoot(f, "day");
  EXPECT_GT(Near(day, QRect(133, 225 + 30, 190, 100), Rgb(192, 240, 208)), 3000);
  EXPECT_GT(Near(day, QRect(132, 193, 45, 24), Rgb(185, 235, 242)), 300);  // "Mar" box

  fx.pickDay(5);
  QImage time = Shoot(f, "time");
  EXPECT_GT(Near(time, QRect(36, 255, 300, 25), Rgb(235, 235, 240)), 3000);
  EXPECT_GT(Near(time, QRect(341, 255, 25, 25), Rgb(175, 208, 240)), 40);  // the arrow's triangle
  EXPECT_GT(Near(time, QRect(482, 113, 136, 3), Rgb(255, 255, 255), 10), 200);  // Done shown

  f.PicArrow_MouseUp();
  fx.pickHour(7);
  fx.pickMinute(30);
  fx.pickAmPm(false);
  QImage country = Shoot(f, "country");
  EXPECT_GT(Near(country, QRect(36, 290, 141, 24), Rgb(250, 245, 175)), 1500);  // "Country of Birth"
  EXPECT_GT(Near(country, QRect(400, 130, 220, 290), Rgb(250, 245, 175)), 20000);  // major countries
  EXPECT_GT(Near(country, QRect(183, 290 + 30, 190, 80), Rgb(250, 245, 185)), 5000);  // all countries

  ASSERT_TRUE(fx.pick(*f.ListCountries, "U.S.A."));
  QImage city = Shoot(f, "city");
  EXPECT_GT(Near(city, QRect(36, 321, 141, 24), Rgb(255, 229, 178)), 1500);  // "Place of Birth"
  EXPECT_GT(Near(city, QRect(400, 130, 220, 280), Rgb(255, 229, 178)), 20000);  // major cities
  EXPECT_GT(Near(city, QRect(183, 290, 200, 24), Rgb(250, 245, 175)), 2000);  // U.S.A.

  f.lblAddCity_MouseUp();
  f.txtAddCity->SetText("Smalltown");
  f.PicArrow_MouseUp();
  ASSERT_TRUE(fx.pick(*f.cmboState, " OH"));
  f.PicArrow_MouseUp();
  QImage latitude = Shoot(f, "latitude");
  EXPECT_GT(Near(latitude, QRect(36, 352, 141, 23), Rgb(255, 229, 178)), 1500);
  EXPECT_GT(Near(latitude, QRect(240, 352, 85, 23), Rgb(255, 229, 178)), 800);  // "Degrees"

  f.CmboDegree->SetText("41");
  f.CmboMinute->SetText("5");
  ASSERT_TRUE(fx.pick(*f.CmboNSEW, " N"));
  f.PicArrow_MouseUp();
  f.CmboDegree->SetText("81");
  f.CmboMinute->SetText("30");
  ASSERT_TRUE(fx.pick(*f.CmboNSEW, " W"));
  f.PicArrow_MouseUp();
  ASSERT_TRUE(fx.pick(*f.CmboTZ, " 05    hr W"));
  QImage zone = Shoot(f, "timezone");
  EXPECT_GT(Near(zone, QRect(389, 321, 52, 24), Rgb(255, 229, 178)), 500);  // latitude value box
  EXPECT_GT(Near(zone, QRect(36, 352, 141, 23), Rgb(255, 229, 178)), 1500);  // "Time Zone"
  EXPECT_GT(Near(zone, QRect(389, 352, 25, 24), Rgb(175, 208, 240)), 30);  // the arrow
  EXPECT_EQ(f.lblBirthCityXHead->Caption(), "Time Zone");
}

int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
