// The print dialog in a temporary program folder with a known picture
// handed over as the export windows hand it: 400 x 200, red top left, green
// top right, blue bottom left, black bottom right.
#pragma once
#include <gtest/gtest.h>

#include <QColor>
#include <cstdlib>
#include <memory>
#include <string>

#include "calendar/printing/frmPrintFile.h"
#include "calendar/startup/Program.h"
#include "calendar/startup/SharedTables.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "support/TempProgramFolder.h"

namespace jyx {

// Two colours alike within what the PDF's picture compression changes.
inline bool alike(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

using testsupport::TempProgramFolder;

using testsupport::crlf;

struct PrintDialogTest : testing::Test {
  TempProgramFolder folder;
  std::unique_ptr<Program> program = std::make_unique<Program>();
  platform::PictureBox* output = nullptr;
  std::unique_ptr<platform::Form> exportWindow = std::make_unique<platform::Form>();

  void SetUp() override {
    RegisterPrintingWindows(*program);
    initColorTables(program->app.colors);
    // The stretch handle: a black diagonal on white, 16 x 16.
    QImage handle(16, 16, QImage::Format_RGB32);
    handle.fill(Qt::white);
    for (int i = 2; i < 14; ++i) handle.setPixelColor(i, i, Qt::black), handle.setPixelColor(i + 1, i, Qt::black);
    program->pictures.PrintPicture = handle;
    // The export window's chosen picture: 400 x 200, four colours.
    output = new platform::PictureBox(exportWindow.get());
    output->Move(0, 0, 400, 200);
    output->SetBackColor(platform::RGB(255, 0, 0));
    output->Cls();
    output->Line(200, 0, 399, 99, platform::RGB(0, 255, 0), platform::LineMode::BoxFill);
    output->Line(0, 100, 199, 199, platform::RGB(0, 0, 255), platform::LineMode::BoxFill);
    output->Line(200, 100, 399, 199, platform::RGB(0, 0, 0), platform::LineMode::BoxFill);
    output->SetPictureFromImage();
    program->app.exporting.output.OutputPicture = output;
    program->app.exporting.ExportWindow1 = std::shared_ptr<platform::Form>(exportWindow.get(), [](auto*) {});
  }
  void TearDown() override {
    for (int v : {1, 2})
      if (frmPrintFile* d = OpenPrintDialog(program->app, v); d && d->IsLoaded()) d->UnloadForm();
  }

  frmPrintFile& open(int view = 1) {
    (view == 1 ? program->windows.openPrintView1 : program->windows.openPrintView2)(*program);
    frmPrintFile* d = OpenPrintDialog(program->app, view);
    EXPECT_TRUE(d && d->isVisible());
    return *d;
  }
  static void release(platform::PictureBox* b) {
    b->MouseDown(1, 0, 5, 5);
    b->MouseUp(1, 0, 5, 5);
  }
};


}  // namespace jyx
