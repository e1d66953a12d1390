// Screenshots of the help viewer on a real X server (a private Xvfb of its
// own): the contents page and the About box, saved as PNG files in the build
// folder, and the built program showing the page it was asked for. Skips when
// no X server can be had.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

#include "helpviewer/FrmAbout.h"
#include "helpviewer/JyxHelpBrowser.h"
#include "platform/ui/Application.h"
#include "platform/ui/SingleInstance.h"
#include "support/TempProgramFolder.h"
#include "support/XDisplay.h"

using namespace jyx;

namespace {
bool gHaveX = false;

QImage GrabScreen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage GrabWidget(QWidget* w) { return GrabScreen().copy(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())); }

int CountColor(const QImage& img, QRgb c) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == c) ++n;
  return n;
}

QString Save(const QImage& img, const char* name) {
  QDir().mkpath(JYX_SCREENSHOT_DIR);
  const QString path = QString(JYX_SCREENSHOT_DIR) + "/" + name;
  img.save(path);
  std::printf("screenshot: %s\n", path.toUtf8().constData());
  return path;
}

const QRgb kHeading = qRgb(110, 70, 140);    // page headings
const QRgb kDarkGreen = qRgb(95, 220, 95);   // the colour table of the Colors page

// The viewer in a program folder whose request names `request`, shown and
// drawn on the screen; web links open nothing.
struct ShownViewer {
  testsupport::TempProgramFolder folder;
  std::unique_ptr<JyxHelpBrowser> viewer;
  explicit ShownViewer(const char* request) {
    folder.write("Help.qzv", request);
    viewer = std::make_unique<JyxHelpBrowser>();
    viewer->openWebAddress = [](const std::string&) { return true; };
    viewer->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    QTest::qWait(300);
  }
};
}  // namespace

TEST(HelpScreenshot, ContentsPageAndAboutBox) {
  if (!gHaveX) GTEST_SKIP() << "no X server reachable";
  ShownViewer shown("\r\n");
  JyxHelpBrowser& viewer = *shown.viewer;

  const QImage page = GrabWidget(&viewer);
  ASSERT_FALSE(Save(page, "helpviewer-contents.png").isEmpty());
  EXPECT_EQ(page.pixel(420, 10), qRgb(225, 225, 230));  // the window beside the buttons
  EXPECT_GT(CountColor(page.copy(ComputeHelpWindowLayout().browser), kHeading), 20);
  EXPECT_GT(CountColor(page.copy(ComputeHelpWindowLayout().browser), qRgb(255, 255, 255)), 100000);

  viewer.cmdAbout_Click();
  FrmAbout* about = viewer.aboutBox();
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  QTest::qWait(300);
  const QImage box = GrabWidget(about);
  Save(box, "helpviewer-about.png");
  EXPECT_EQ(box.pixel(310, 210), qRgb(50, 50, 50));     // Close button frame
  EXPECT_EQ(box.pixel(315, 212), qRgb(255, 255, 255));  // top of its gradient
  EXPECT_GT(CountColor(box.copy(146, 80, 250, 35), qRgb(160, 100, 190)), 20);
  const QRgb marble = box.pixel(20, 240);
  EXPECT_EQ(qRed(marble), qBlue(marble));
  EXPECT_GT(qRed(marble), 180);

  about->UnloadForm();
  viewer.UnloadForm();
  QTest::qWait(100);
}

// A page with pictures of the program: the arrow glyph in the navigation
// line and the calendar's coloured days in the picture under the heading.
TEST(HelpScreenshot, PageWithPictures) {
  if (!gHaveX) GTEST_SKIP() << "no X server reachable";
  ShownViewer shown("Full-View.htm\r\n");
  JyxHelpBrowser& viewer = *shown.viewer;
  const QImage shot = GrabWidget(&viewer);
  Save(shot, "helpviewer-pictures.png");
  const QRect browser = ComputeHelpWindowLayout().browser;

  // The arrow is drawn in the headings' purple, left in the first line.
  EXPECT_GT(CountColor(shot.copy(browser.left(), browser.top(), 60, 30), kHeading), 40);
  // Rating colours of the calendar picture: strongly green or strongly red
  // pixels, which the page's own text never has.
  const QImage page = shot.copy(browser);
  int green = 0, red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      if (qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 40) ++green;
      if (qRed(p) > qGreen(p) + 80 && qRed(p) > qBlue(p) + 80) ++red;
    }
  EXPECT_GT(green + red, 500);
  viewer.UnloadForm();
  QTest::qWait(100);
}

TEST(HelpScreenshot, BuiltViewerShowsTheRequestedPage) {
  if (!gHaveX) GTEST_SKIP() << "no X server reachable";
  // Colors shows its colour table; the contents page has none.
  for (const char* request : {"colors.htm\r\n", "No-Such-Page.htm\r\n"}) {
    const bool colors = request[0] == 'c';
    testsupport::TempProgramFolder folder;
    folder.linkProgram("JyxHelp");
    folder.write("Help.qzv", request);
    QProcess viewer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    viewer.setProcessEnvironment(env);
    viewer.setProgram(QString::fromStdString(folder.file("JyxHelp").string()));
    viewer.setProcessChannelMode(QProcess::ForwardedChannels);
    viewer.start();
    ASSERT_TRUE(viewer.waitForStarted(5000));
    platform::SingleInstance probe("JyxHelp", folder.path());
    ASSERT_TRUE(probe.notifyRunning(10000));

    // Wait until the page is drawn (its heading shows), then look.
    QImage shot;
    QDeadlineTimer deadline(10000);
    do {
      QTest::qWait(100);
      shot = GrabScreen();
    } while (CountColor(shot, kHeading) < 20 && !deadline.hasExpired());
    EXPECT_GE(CountColor(shot, kHeading), 20) << request;
    EXPECT_EQ(CountColor(shot, kDarkGreen) > 50, colors) << request;
    if (colors) Save(shot, "helpviewer-program-colors.png");

    ::kill(pid_t(viewer.processId()), SIGTERM);
    ASSERT_TRUE(viewer.waitForFinished(10000));
    EXPECT_EQ(folder.read("Help.qzv"), "\r\n");
  }
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  gHaveX = testsupport::EnsureXDisplay();
  if (!gHaveX) return RUN_ALL_TESTS();
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int rc;
  {
    platform::UiApplication app(argc, argv);
    rc = RUN_ALL_TESTS();
  }
  testsupport::StopPrivateXServer();
  return rc;
}
