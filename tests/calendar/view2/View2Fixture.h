// View 2 opened in a temporary program folder with the built packs and the
// first-run files, on a Program loaded as the main window loads it.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "calendar/view2/frmCalendar2.h"
#include "support/WindowTest.h"

namespace view2test {

struct View2Options {
  int year = 2007, month = 8;
  int astro = 0, longTerm = 0;
  int twoPlus = 0;
  int namePicture = 0, namesList = 0;
};

class View2Fixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens view 2 for the month and settings given (its load runs).
  jyx::frmCalendar2& open(const View2Options& o = {});
  jyx::AppState& app() { return program->app; }
  // The pointer brought onto (x, y) of `control` as a user brings it: the
  // window system's move reaches the control under it (its hover), and the
  // pointer rests there for what follows.
  void pointTo(QWidget* control, float x, float y);
  std::string fileBytes(const std::string& name) const;
  bool fileExists(const std::string& name) const;
  // A left (1) or right (2) click: the press, then the release.
  template <class Down, class Up>
  void click(Down down, Up up, int button = 1, float x = 5, float y = 5) {
    down(button, 0, x, y);
    up(button, 0, x, y);
  }

  std::unique_ptr<testsupport::WindowTestFolder> folder;
  std::unique_ptr<jyx::Program> program;
  jyx::frmCalendar2* w = nullptr;
};

// The colour of a pixel of a canvas as the rating colour tables hold it.
inline jyx::ColorValue PixelOf(const platform::Canvas& c, int x, int y) { return c.Point(x, y); }

// Screenshot helpers: the window as drawn (pending events first) saved as
// dir/name.png; the point (x, y) of `control` in the window's pixels; a
// colour value as a QRgb.
QImage shoot(jyx::frmCalendar2& w, const QString& dir, const char* name);
QPoint at(QWidget* control, int x, int y);
QRgb rgbOf(jyx::ColorValue c);

}  // namespace view2test
