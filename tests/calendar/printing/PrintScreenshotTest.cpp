// The print dialogs on a real X server, saved as PNGs in build/screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "calendar/printing/frmPrintFile.h"
#include "calendar/startup/Program.h"
#include "calendar/startup/SharedTables.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "support/TempProgramFolder.h"
#include "support/Screenshots.h"

using namespace jyx;

namespace {
bool haveX = false;

QImage shoot(QWidget& w, const char* name) { return testsupport::ShootWindow(w, JYX_SCREENSHOT_DIR, name); }

bool near(QRgb p, int r, int g, int b) {
  return std::abs(qRed(p) - r) <= 2 && std::abs(qGreen(p) - g) <= 2 && std::abs(qBlue(p) - b) <= 2;
}

struct PrintScreens : testing::Test {
  testsupport::TempProgramFolder folder;
  std::unique_ptr<Program> program;
  std::unique_ptr<platform::Form> exportWindow;
  void SetUp() override {
    if (!haveX) GTEST_SKIP() << "no X server could be had";
    program = std::make_unique<Program>();
    exportWindow = std::make_unique<platform::Form>();
    RegisterPrintingWindows(*program);
    initColorTables(program->app.colors);
    program->pictures.PrintPicture = platform::LoadPictureResource("opposite-arrows");
    if (program->pictures.PrintPicture.isNull()) {
      // The two arrows of the stretch handle, drawn here when the test
      // carries no artwork: a black diagonal with two heads on white.
      QImage handle(16, 16, QImage::Format_RGB32);
      handle.fill(Qt::white);
      for (int i = 2; i < 14; ++i) handle.setPixelColor(i, i, Qt::black);
      for (int i = 2; i < 7; ++i) {
        handle.setPixelColor(i, 2, Qt::black), handle.setPixelColor(2, i, Qt::black);
        handle.setPixelColor(15 - i, 13, Qt::black), handle.setPixelColor(13, 15 - i, Qt::black);
      }
      program->pictures.PrintPicture = handle;
    }
    auto* output = new platform::PictureBox(exportWindow.get());
    output->Move(0, 0, 600, 400);
    output->SetBackColor(platform::RGB(200, 225, 255));
    output->Cls();
    output->Line(0, 0, 599, 59, platform::RGB(60, 90, 160), platform::LineMode::BoxFill);
    output->Line(300, 200, 599, 399, platform::RGB(250, 200, 80), platform::LineMode::BoxFill);
    output->SetPictureFromImage();
    program->app.exporting.output.OutputPicture = output;
  }
  void TearDown() override {
    if (!program) return;
    for (int v : {1, 2})
      if (frmPrintFile* d = OpenPrintDialog(program->app, v); d && d->IsLoaded()) d->UnloadForm();
    program.reset();
  }
};

}  // namespace

TEST_F(PrintScreens, BothViewsAndTheQualityPopup) {
  program->windows.openPrintView1(*program);
  frmPrintFile& d = *OpenPrintDialog(program->app, 1);
  QImage shot = shoot(d, "print-view1");
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(near(shot.pixel(5, 5), 210, 210, 210));  // the window's grey
  // The calendar picture's first pixel at page (59, 44), page at (20, 20) in the preview at (20, 20).
  EXPECT_TRUE(near(shot.pixel(40 + 60, 40 + 45), 60, 90, 160));
  d.ButQuality->MouseUp(1, 0, 5, 5);
  shoot(d, "print-view1-quality");
  // On its way up to View the pointer crosses the menu panel, which closes
  // the popup and its tint.
  d.PicPrintFileMenuBase_MouseMove();
  EXPECT_FALSE(d.PicQualityBase->isVisible());
  EXPECT_FALSE(d.PicBoxTint1->isVisible());
  d.ButView100->MouseUp(1, 0, 5, 5);
  QImage closeUp = shoot(d, "print-view1-closeup");
  // The picture at its own size (600 px, wider than the 442 px close-up page).
  EXPECT_TRUE(near(closeUp.pixel(25, 100), 60, 90, 160));
  d.UnloadForm();

  program->windows.openPrintView2(*program);
  shoot(*OpenPrintDialog(program->app, 2), "print-view2");
}

// A logo added through Options and Add Image, the calendar picture's
// selection frame with its handle, and the slider of the Width row.
TEST_F(PrintScreens, AddedImageFrameAndSlider) {
  QImage logo(120, 90, QImage::Format_RGB32);
  logo.fill(QColor(255, 230, 120));
  for (int y = 20; y < 70; ++y)
    for (int x = 30; x < 90; ++x) logo.setPixelColor(x, y, QColor(200, 60, 60));
  const std::string path = folder.file("logo.bmp").string();
  ASSERT_TRUE(platform::SavePicture(logo, path));
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{true, path, "logo.bmp", 1};
  });
  program->windows.openPrintView1(*program);
  frmPrintFile& d = *OpenPrintDialog(program->app, 1);
  d.ButPrintOptions->MouseUp(1, 0, 5, 5);
  shoot(d, "print-view1-options");
  d.ButAddImage->MouseUp(1, 0, 5, 5);
  d.PicPicture1->move(140, 330);
  d.PicPreviewPage_MouseDown(1, 200, 450);
  d.PicPreviewPage_MouseUp(1, 200, 450);
  QImage shot = shoot(d, "print-view1-added-image");
  platform::SetFileDialogAnswerer({});
  ASSERT_FALSE(shot.isNull());
  // The logo's red centre at page (140 + 60, 330 + 45), the page at (40, 40).
  EXPECT_TRUE(near(shot.pixel(40 + 200, 40 + 375), 200, 60, 60));
  // The frame's blue just left of the calendar picture (page x 57).
  EXPECT_TRUE(near(shot.pixel(40 + 57, 40 + 100), 50, 175, 255));

  // The Width row chosen: its name pressed and the slider beside the table.
  d.PicPrintData2_MouseMove(20, 70);
  d.PicPrintData2HL_MouseDown(1);
  shot = shoot(d, "print-view1-slider");
  EXPECT_FALSE(d.shpPrintFile->isVisible());
  // The thumb's outline at the menu panel's (6, 162 + 177 x 284 / 402).
  EXPECT_TRUE(near(shot.pixel(483 + 6, 20 + 162 + 125 + 10), 80, 80, 80));
}

// A logo added over the calendar picture's corner: the screen shows the
// calendar picture on top, as the printed page has it.
TEST_F(PrintScreens, TheCalendarPictureLiesOverTheAddedOne) {
  QImage logo(120, 90, QImage::Format_RGB32);
  logo.fill(QColor(200, 60, 60));
  const std::string path = folder.file("logo.bmp").string();
  ASSERT_TRUE(platform::SavePicture(logo, path));
  platform::SetFileDialogAnswerer([&](const platform::FileDialogRequest&) {
    return platform::FileDialogResult{true, path, "logo.bmp", 1};
  });
  program->windows.openPrintView1(*program);
  frmPrintFile& d = *OpenPrintDialog(program->app, 1);
  // A right press on the page at (20, 20): the logo covers x 20 .. 139,
  // y 20 .. 109; the calendar picture starts at (59, 44).
  d.PicPreviewPage_MouseDown(2, 20, 20);
  platform::SetFileDialogAnswerer({});
  const QImage shot = shoot(d, "print-view1-added-under-calendar");
  ASSERT_FALSE(shot.isNull());
  // The page at (40, 40) in the window.
  EXPECT_TRUE(near(shot.pixel(40 + 80, 40 + 50), 60, 90, 160));   // overlap: the calendar's top band
  EXPECT_TRUE(near(shot.pixel(40 + 30, 40 + 30), 200, 60, 60));   // the logo alone
  EXPECT_TRUE(near(shot.pixel(40 + 100, 40 + 100), 200, 225, 255));  // overlap: the calendar's light blue
}

int main(int argc, char** argv) {
  platform::SetApplicationTitle("Solvane Calendar");
  return testsupport::RunScreenshotTests(argc, argv, haveX);
}
