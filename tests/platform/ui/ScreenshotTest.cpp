// A borderless rounded test window on a real X server, saved as a PNG:
// a picture box with drawing, labels and a combo box.
//
// Runs on a private Xvfb of its own; skips only when no X server can be had.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <string>

#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Waits.h"
#include "support/XDisplay.h"

using namespace platform;

namespace {
bool gHaveX = false;
}  // namespace

TEST(Screenshot, BorderlessRoundedWindowWithDrawingLabelsAndCombo) {
  if (!gHaveX) GTEST_SKIP() << "no X server could be had";

  Form form(FormBorder::None, false);
  form.SetCaption("Solvane Calendar");
  form.Move(60, 60, 420, 300);
  form.SetBackColor(RGB(200, 200, 200));
  form.SetRoundRegion(0, 0, 420, 300, 60, 60);
  // Nested rounded frames of straight sides and quarter arcs, wide pens.
  auto frame = [&](int x1, int y1, int x2, int y2, int r, int width, Color c) {
    form.SetDrawWidth(width);
    form.Line(x1, y1 + r, x1, y2 - r, c);
    form.Line(x2, y1 + r, x2, y2 - r, c);
    form.Line(x1 + r, y1, x2 - r, y1, c);
    form.Line(x1 + r, y2, x2 - r, y2, c);
    form.Circle(x1 + r, y1 + r, r, c, 1.570795, 3.14159);
    form.Circle(x2 - r, y1 + r, r, c, 6.28318, 1.570795);
    form.Circle(x1 + r, y2 - r, r, c, 3.14159, 4.712385);
    form.Circle(x2 - r, y2 - r, r, c, 4.712385, 6.28318);
  };
  frame(1, 1, 417, 297, 28, 3, Grey(120));
  frame(3, 3, 415, 295, 28, 3, Grey(160));
  frame(5, 5, 414, 294, 26, 2, Grey(190));
  form.SetDrawWidth(1);

  auto* pic = new PictureBox(&form);
  pic->Move(20, 20, 240, 200);
  pic->SetRoundRegion(0, 0, 240, 200, 30, 30);
  pic->SetBackColor(RGB(245, 245, 250));
  // A vertical grey ramp of filled bands, a box, a filled circle, a polygon
  // and printed text.
  for (int p = 0; p <= 40; ++p) {
    int g = 255 - (64 * p) / 40;
    pic->Line(0, p, 239, p + 1, Grey(g), LineMode::BoxFill);
  }
  pic->Line(0, 0, 239, 199, RGB(50, 50, 50), LineMode::Box);
  pic->SetFillStyle(FillStyle::Solid);
  pic->SetFillColor(RGB(80, 200, 80));
  pic->Circle(70, 110, 40, RGB(0, 0, 0));
  pic->SetFillColor(RGB(250, 130, 120));
  pic->Polygon({{140, 80}, {220, 80}, {180, 150}});
  pic->SetFillColor(RGB(120, 160, 230));
  pic->Circle(200, 60, 25, RGB(0, 0, 0), -0.5, -2.5);  // a filled wedge
  pic->Line(130, 170, 230, 170, RGB(50, 100, 160));
  pic->SetFont({"Verdana", 9, true});
  pic->SetForeColor(RGB(50, 50, 50));
  pic->SetCurrentX(10);
  pic->SetCurrentY(12);
  pic->Print("Drawing kept in the box");

  auto* caption = new Label(pic);
  caption->Move(10, 175, 200, 20);
  caption->SetFont({"Arial", 9, true});
  caption->SetForeColor(RGB(90, 90, 90));
  caption->SetCaption("Label on the picture box");

  auto* side = new Label(&form);
  side->Move(280, 20, 120, 40);
  side->SetFont({"Tahoma", 10});
  side->SetCaption("A label on the form,\r\nwrapped in two lines");

  auto* combo = new ComboBox(&form);
  combo->Move(280, 80, 120, 24);
  combo->SetFont({"Arial", 8, true});
  for (const char* s : {" Energy Self", " Home Emotions", " Communication Mind"}) combo->AddItem(s);
  combo->SetListIndex(1);

  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  WaitWithEvents(0.3);

  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(shot.isNull());
  QImage window = shot.copy(QRect(form.pos(), form.size()));

  QDir().mkpath(JYX_SCREENSHOT_DIR);
  QString path = QString(JYX_SCREENSHOT_DIR) + "/ui-test-window.png";
  ASSERT_TRUE(window.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());

  // What the screen shows: rounded corners cut away, the drawing inside.
  QRgb formBack = qRgb(200, 200, 200);
  EXPECT_NE(window.pixel(0, 0), formBack);
  EXPECT_EQ(window.pixel(210, 10), formBack);
  EXPECT_EQ(window.pixel(20 + 70, 20 + 110), qRgb(80, 200, 80));
  EXPECT_EQ(window.pixel(20 + 180, 20 + 100), qRgb(250, 130, 120));
  EXPECT_EQ(window.pixel(20 + 30, 20 + 1), qRgb(254, 254, 254));  // band 1 of the ramp
  EXPECT_NE(window.pixel(20 + 1, 20 + 1), qRgb(254, 254, 254));   // the box's own corner cut off
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  gHaveX = testsupport::EnsureXDisplay();
  if (!gHaveX) return RUN_ALL_TESTS();
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  PrepareUi();
  int rc;
  {
    QApplication app(argc, argv);
    InitUi();
    rc = RUN_ALL_TESTS();
  }
  testsupport::StopPrivateXServer();
  return rc;
}
