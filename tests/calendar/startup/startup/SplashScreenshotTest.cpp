// The splash on a real X server, saved as a PNG at the moment the start view
// is about to open: background, logo, product, version and maker lines, the
// frame and the progress dots the start-up has drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "StartupFixture.h"
#include "calendar/startup/StartView.h"
#include "calendar/startup/frmIntro.h"
#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Waits.h"
#include "support/WindowTestMain.h"

using startuptest::makeProgram;
using startuptest::ProgramFolder;

namespace {
bool haveX = false;

// Pixels of the area that are near the colour.
int pixelsNear(const QImage& image, QRect area, QRgb color, int tolerance) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - qRed(color)) <= tolerance && std::abs(qGreen(p) - qGreen(color)) <= tolerance &&
          std::abs(qBlue(p) - qBlue(color)) <= tolerance)
        ++n;
    }
  return n;
}

// Pixels of the area that differ from the background picture.
int pixelsOffBackground(const QImage& shot, const QImage& background, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb a = shot.pixel(x, y), b = background.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60) ++n;
    }
  return n;
}
}  // namespace

TEST(SplashScreenshot, LogoTextsFrameAndProgressDots) {
  if (!haveX) GTEST_SKIP() << "no X server could be had";
  ProgramFolder folder(true);
  auto program = makeProgram(1.0);
  QImage shot;
  QRect splashArea;
  program->openStartView = [&](jyx::Program& p, int view) {
    QWidget* splash = p.splash.get();
    // Repaints asked for within a frame already shown reach the screen at the
    // next frame: let one pass, as the eye would, before the grab.
    platform::WaitWithEvents(3 * platform::kFrameSeconds);
    splashArea = QRect(splash->pos(), splash->size());
    shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(
        splashArea);
    jyx::OpenStartView(p, view);
  };
  jyx::StartCalendar(*program);

  ASSERT_FALSE(shot.isNull());
  ASSERT_EQ(shot.size(), QSize(396, 252));
  QDir().mkpath(JYX_SCREENSHOT_DIR);
  const QString path = QString(JYX_SCREENSHOT_DIR) + "/startup-splash.png";
  ASSERT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());

  // The grey frame around the whole splash.
  for (QPoint corner : {QPoint(0, 0), QPoint(395, 0), QPoint(0, 251), QPoint(395, 251), QPoint(200, 0)})
    EXPECT_EQ(shot.pixel(corner), qRgb(100, 100, 100)) << corner.x() << "," << corner.y();

  // The progress strip at (1, 70): 29 steps reach stage 3, three dots.
  const QRgb dot = qRgb(200, 255, 215);
  for (int x : {151, 174, 197}) EXPECT_EQ(shot.pixel(1 + x, 70 + 6), dot) << x;
  EXPECT_NE(shot.pixel(1 + 220, 70 + 6), dot);

  // The logo, the product line (purple), the version, notice and address.
  const QImage background = platform::LoadPictureResource("Intro-Background.jpg");
  EXPECT_GT(pixelsOffBackground(shot, background, QRect(67, 22, 329, 46)), 500);
  EXPECT_GT(pixelsNear(shot, QRect(146, 80, 240, 35), qRgb(160, 100, 190), 40), 150);
  EXPECT_GT(pixelsNear(shot, QRect(146, 125, 120, 18), qRgb(50, 50, 50), 40), 40);
  EXPECT_GT(pixelsNear(shot, QRect(146, 155, 150, 18), qRgb(0, 0, 0), 80), 40);
  EXPECT_GT(pixelsNear(shot, QRect(145, 175, 200, 15), qRgb(90, 90, 90), 40), 40);

  EXPECT_FALSE(program->splash->isVisible());
}

int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
