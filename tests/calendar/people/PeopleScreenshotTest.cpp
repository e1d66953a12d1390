// The people windows on a real X server, saved as PNGs under
// build/screenshots: the chooser as it opens and with its natal data, the
// names list and the person picture. Sampled pixels: button faces, back
// colours, frames, and the cut corners outside the rounded regions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <filesystem>

#include "PeopleFixture.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/people/frmName.h"
#include "calendar/people/frmNameImage.h"
#include "calendar/people/frmNameList.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/ui/Application.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Waits.h"
#include "support/WindowTest.h"
#include "support/WindowTestMain.h"

using namespace jyx;

namespace {
bool haveX = false;

QImage grab(QWidget* w) {
  for (int i = 0; i < 5; ++i) platform::WaitWithEvents(0.05);
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(
      QRect(w->pos(), w->size()));
}

void save(const QImage& shot, const char* name) {
  QDir().mkpath(JYX_SCREENSHOT_DIR);
  const QString path = QString(JYX_SCREENSHOT_DIR) + "/" + name + ".png";
  ASSERT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());
}

bool near(QRgb p, QRgb want, int tolerance = 3) {
  return std::abs(qRed(p) - qRed(want)) <= tolerance && std::abs(qGreen(p) - qGreen(want)) <= tolerance &&
         std::abs(qBlue(p) - qBlue(want)) <= tolerance;
}

class PeopleScreenshot : public peopletest::PeopleFixture {
 protected:
  void SetUp() override {
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    PeopleFixture::SetUp();
    // The calendar window stood at (300, 200) pixels.
    program->app.places.View1Top = 200 * 15;
    program->app.places.View1Left = 300 * 15;
    root = QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixel(1270, 1010);
  }
  // A side window's screenshot, saved; its cut corners show the screen
  // behind and its outer frame line is grey 120.
  QImage grabSideWindow(QWidget* w, QSize size, const char* name) {
    const QImage shot = grab(w);
    EXPECT_EQ(shot.size(), size);
    save(shot, name);
    EXPECT_EQ(shot.pixel(0, 0), root);
    EXPECT_EQ(shot.pixel(size.width() - 1, size.height() - 1), root);
    EXPECT_TRUE(near(shot.pixel(130, 1), qRgb(120, 120, 120)));
    return shot;
  }

  QRgb root = 0;
};

}  // namespace

TEST_F(PeopleScreenshot, ChooserAsItOpensAndWithItsNatalData) {
  frmName& f = people->OpenPersonChooser(2);
  // From view 2: H / 5 below and W / 9 right of the calendar.
  EXPECT_EQ(f.pos(), QPoint(300 + 73, 200 + 88));
  QImage shot = grab(&f);
  ASSERT_EQ(shot.size(), QSize(654, 442));
  save(shot, "people-chooser");

  // Cut corners and the part below the 260 rows show the screen behind.
  EXPECT_EQ(shot.pixel(0, 0), root);
  EXPECT_EQ(shot.pixel(653, 0), root);
  EXPECT_EQ(shot.pixel(2, 258), root);
  EXPECT_EQ(shot.pixel(300, 300), root);
  // The outer frame line (grey 120) along the top.
  EXPECT_TRUE(near(shot.pixel(300, 1), qRgb(120, 120, 120))) << std::hex << shot.pixel(300, 1);
  // Button faces: the outline, the white top of the load's face and its
  // grey bottom; the line boxes' back colours.
  EXPECT_TRUE(near(shot.pixel(480, 161), qRgb(50, 50, 50)));
  EXPECT_TRUE(near(shot.pixel(480 + 3, 161 + 2), qRgb(255, 255, 255)));
  EXPECT_TRUE(near(shot.pixel(480 + 3, 161 + 24), qRgb(194, 194, 194), 4));
  EXPECT_TRUE(near(shot.pixel(36 + 318, 163 + 20), qRgb(192, 224, 255)));
  EXPECT_TRUE(near(shot.pixel(36 + 318, 187 + 20), qRgb(245, 240, 190)));

  f.lblAstroData_MouseUp(platform::LeftButton, 0, 0, 0);
  shot = grab(&f);
  save(shot, "people-chooser-astro");
  EXPECT_NE(shot.pixel(300, 300), root);
  EXPECT_EQ(shot.pixel(0, 441), root);
  EXPECT_TRUE(near(shot.pixel(300, 440), qRgb(120, 120, 120))) << std::hex << shot.pixel(300, 440);
  EXPECT_TRUE(near(shot.pixel(36 + 318, 225 + 18), qRgb(208, 208, 255)));
  // The lit Show Astro Data face after its release.
  EXPECT_TRUE(near(shot.pixel(480 + 3, 111 + 3), qRgb(210, 205, 255)));
}

TEST_F(PeopleScreenshot, NamesList) {
  people->ShowNamesList(true);
  frmNameList& w = people->NamesList();
  EXPECT_EQ(w.pos(), QPoint(53, 347));
  const QImage shot = grabSideWindow(&w, QSize(267, 376), "people-nameslist");
  EXPECT_TRUE(near(shot.pixel(30 + 200, 30 + 310), qRgb(225, 230, 250)));
}

TEST_F(PeopleScreenshot, PersonPicture) {
  namespace fs = std::filesystem;
  fs::create_directories(folder.file("NameImages"));
  QImage face(67, 80, QImage::Format_RGB32);
  face.fill(qRgb(230, 120, 40));
  for (int y = 0; y < 80; ++y)
    for (int x = 20; x < 47; ++x) face.setPixel(x, y, qRgb(40, 90, 200));
  ASSERT_TRUE(platform::SavePicture(face, (folder.file("NameImages") / "SCF-Marianne Holloway.bmp").string()));
  program->app.prefs.NamePictureShown = 1;
  // The calendar that shows it first records its place: 400 twips above
  // and 3620 twips left of the calendar.
  WindowPositions& places = program->app.places;
  places.NamePicturePlaced = 1;
  places.NamePictureTop = places.View1Top - 400;
  places.NamePictureLeft = places.View1Left - 3620;
  people->ShowNamePictureWindow(true);
  frmNameImage& w = people->NamePicture();
  EXPECT_EQ(w.pos(), QPoint(300 - 241, 200 - 27));
  const QImage shot = grabSideWindow(&w, QSize(267, 310), "people-picture");
  // The face, stretched to 71 x 81 inside its border.
  EXPECT_TRUE(near(shot.pixel(30 + 5, 30 + 40), qRgb(230, 120, 40), 8));
  EXPECT_TRUE(near(shot.pixel(30 + 35, 30 + 40), qRgb(40, 90, 200), 8));
}

// View 2 opened with the picture window on, then its side-window button's
// left click: view 2 has moved 1600 twips right, the picture window sits
// 400 twips above and 3620 twips left of it, the names list at its own
// place (left 790, top 5200 twips).
TEST_F(PeopleScreenshot, SideWindowsBesideView2) {
  RegisterView2Windows(*program);
  AppState& a = program->app;
  a.prefs.NamePictureShown = 1;
  a.prefs.NamesListShown = 0;
  a.places.RestoreWindowPos = 0;
  frmCalendar2* v = OpenView2(*program);
  ASSERT_NE(v, nullptr);
  v->PicImageListShow_MouseUp(platform::LeftButton, 0, 5, 5);
  ASSERT_EQ(a.prefs.NamesListShown, 1);
  frmNameImage& picture = people->NamePicture();
  frmNameList& list = people->NamesList();
  EXPECT_NEAR(picture.x(), v->x() - 3620 / 15, 1);
  EXPECT_NEAR(picture.y(), v->y() - 400 / 15, 1);
  EXPECT_EQ(list.pos(), QPoint(53, 347));

  for (int i = 0; i < 5; ++i) platform::WaitWithEvents(0.05);
  const QRect area = picture.frameGeometry() | list.frameGeometry() | v->frameGeometry();
  const QImage shot =
      QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(area);
  save(shot, "people-beside-view2");
  // The picture window's top frame line and the names list's rows.
  const QPoint p = picture.pos() - area.topLeft(), l = list.pos() - area.topLeft();
  EXPECT_TRUE(near(shot.pixel(p.x() + 130, p.y() + 1), qRgb(120, 120, 120)));
  EXPECT_TRUE(near(shot.pixel(l.x() + 200, l.y() + 340), qRgb(225, 230, 250)));
  CloseView2(*program);
}

int main(int argc, char** argv) { return testsupport::RunScreenshotTests(argc, argv, haveX); }
