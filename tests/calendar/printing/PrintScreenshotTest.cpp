// The print dialogs on a real X server, saved as PNGs in build/screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "calendar/printing/frmPrintFile.h"
#include "calendar/startup/Program.h"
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
  d.ButView100->MouseUp(1, 0, 5, 5);
  QImage closeUp = shoot(d, "print-view1-closeup");
  // The picture at its own size (600 px, wider than the 442 px close-up page).
  EXPECT_TRUE(near(closeUp.pixel(25, 100), 60, 90, 160));
  d.UnloadForm();

  program->windows.openPrintView2(*program);
  shoot(*OpenPrintDialog(program->app, 2), "print-view2");
}

int main(int argc, char** argv) {
  platform::SetApplicationTitle("Solvane Calendar");
  return testsupport::RunScreenshotTests(argc, argv, haveX);
}
