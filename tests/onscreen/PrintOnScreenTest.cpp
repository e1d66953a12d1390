// The print dialog as a user reaches it: view 1's Menu, File, then Print in
// the export window. A picture added to the page in an earlier session (the
// last print settings hold it) comes back under the calendar picture, as
// the printed page stacks the two.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"
#include "support/TempProgramFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// The window of JYX of the given size that an action brought (not one of
// the windows mapped before it), once it has kept its place.
std::optional<Window> waitForWindowSized(const Session& s, const std::vector<unsigned long>& before, int width,
                                         int height) {
  return s.waitForNewWindow(before, width, height, 60s);
}

using testsupport::crlf;

TEST(PrintOnScreen, AnAddedPictureLiesUnderTheCalendarPicture) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  // A magenta logo, 120 x 90, kept at page (20, 20): it reaches under the
  // calendar picture's top left corner at (59, 44).
  QImage logo(120, 90, QImage::Format_RGB32);
  logo.fill(QColor(255, 0, 255));
  const std::string logoPath = s.file("logo.bmp").string();
  ASSERT_TRUE(logo.save(QString::fromStdString(logoPath), "BMP"));
  s.writeFile("Last-Print-Settings.qzv", crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 44 ", " 59 ", " 284 ",
                                               " 142 ", " 4 ", logoPath, " 20 ", " 20 ", " 120 ", " 90 "}));
  ASSERT_TRUE(s.start());
  // Menu, then File: the export window (667 x 533); its Print button.
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  const auto beforeFile = s.mappedIds();
  s.click(*view1, 132, 408);
  const auto exportWindow = waitForWindowSized(s, beforeFile, 667, 533);
  ASSERT_TRUE(exportWindow) << "the export window never appeared";
  ASSERT_TRUE(s.settle(300ms));
  const auto beforePrint = s.mappedIds();
  s.click(*exportWindow, 560, 351);
  const auto dialog = waitForWindowSized(s, beforePrint, 680, 600);
  ASSERT_TRUE(dialog) << "the print dialog never appeared";
  s.moveTo(*dialog, 10, 590);  // the pointer off the page
  ASSERT_TRUE(s.settle(300ms));
  const QImage shot = s.screenshot(*dialog, "print_onscreen_added_under_calendar");

  // The page's corner at (40, 40) of the dialog. The logo alone shows
  // magenta; where the calendar picture lies over it, none of it shows.
  const Rgb magenta{255, 0, 255};
  int alone = 0, aloneMagenta = 0, overlap = 0, overlapMagenta = 0;
  for (int y = 20; y < 110; ++y)
    for (int x = 20; x < 140; ++x) {
      const bool magentaHere = PixelOf(shot, 40 + x, 40 + y) == magenta;
      if (x >= 62 && y >= 47) {  // inside the calendar picture, clear of its edge
        ++overlap;
        overlapMagenta += magentaHere;
      } else if (x < 57 || y < 42) {  // clear of the calendar picture
        ++alone;
        aloneMagenta += magentaHere;
      }
    }
  EXPECT_EQ(aloneMagenta, alone);
  EXPECT_EQ(overlapMagenta, 0) << "of " << overlap;

  // Exit in the print dialog ends the program.
  s.click(*dialog, 588, 487);
  const auto status = s.waitForExit(60s);
  ASSERT_TRUE(status) << "JYX did not end";
  EXPECT_EQ(*status, 0);
}

// A picture added to the page from a folder whose name has accents (made
// in UTF-8), its path typed in the picture dialog with é on the keyboard:
// a right press on the page opens the dialog, and the picture then lies
// at the pointer, shown. Close keeps its path, byte for byte, in the last
// print settings.
TEST(PrintOnScreen, APictureAddedFromAFolderWithAccentsIsShownAndItsPathKept) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  const std::string folderUtf8 = "Bilder-\xC3\xA9t\xC3\xA9", folderTyped = "Bilder-\xE9t\xE9";
  std::filesystem::create_directory(s.file(folderUtf8));
  QImage logo(100, 60, QImage::Format_RGB32);
  logo.fill(QColor(0, 160, 0));
  const std::string logoPath = (s.file(folderUtf8) / "logo.bmp").string();
  ASSERT_TRUE(logo.save(QString::fromStdString(logoPath), "BMP"));
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  const auto beforeFile = s.mappedIds();
  s.click(*view1, 132, 408);  // File
  const auto exportWindow = waitForWindowSized(s, beforeFile, 667, 533);
  ASSERT_TRUE(exportWindow && s.settle(300ms)) << "the export window never appeared";
  const auto beforePrint = s.mappedIds();
  s.click(*exportWindow, 560, 351);  // Print Output
  const auto dialog = waitForWindowSized(s, beforePrint, 680, 600);
  ASSERT_TRUE(dialog && s.settle(300ms)) << "the print dialog never appeared";

  // The page's corner at (40, 40) of the dialog; a right press at page
  // (250, 350), below the calendar picture.
  const auto beforePress = s.mappedIds();
  s.click(*dialog, 290, 390, 3);
  const auto files = s.waitForNewWindow(beforePress, [](const Window& w) { return w.width > 300; }, 60s);
  ASSERT_TRUE(files && s.settle()) << "no picture dialog";
  s.typeText(s.folder().string() + "/" + folderTyped + "/logo.bmp");
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone(*files, 60s));
  s.moveTo(*dialog, 10, 590);  // the pointer off the page
  ASSERT_TRUE(s.settle(300ms));
  const QImage shot = s.screenshot(*dialog, "print_onscreen_added_from_accents");
  int green = 0;
  for (int y = 390 + 5; y < 390 + 55; ++y)
    for (int x = 290 + 5; x < 290 + 95; ++x) green += PixelOf(shot, x, y) == Rgb{0, 160, 0};
  EXPECT_GT(green, 90 * 50 * 9 / 10) << "the picture is not shown at the pointer";

  const auto beforeClose = s.mappedIds();
  s.moveTo(*dialog, 588, 508);
  s.click(*dialog, 588, 508);  // Close
  ASSERT_TRUE(waitForWindowSized(s, beforeClose, 667, 533)) << "no export window after Close";
  const std::vector<std::string> last = platform::LineReader(s.readFile("Last-Print-Settings.qzv")).readAllLines();
  ASSERT_EQ(last.size(), 13u);
  EXPECT_EQ(last[8], logoPath);
}

// The print window in centimetres (its Units row clicked), the Top value
// set from 2.54 to 2.55 with a left click on its value cell, then a right
// double click on Left's value cell: the Top cell still shows 2.55 as it
// did right after its step, and the page printed (to a PDF) has the
// calendar picture's top 2.55 cm down the sheet.
TEST(PrintOnScreen, ATopSetInCentimetresStaysAsSetAfterALeftStepAndPrintsThere) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  ASSERT_TRUE(s.start());
  const auto dialog = OpenPrintDialog(s);
  ASSERT_TRUE(dialog) << "the print dialog never appeared";
  // The Position table's value cells (Top, Left); the Top value's text, read
  // as how much of each pixel its grey strokes (110) cover, whatever the
  // background (the cell's, or its hover bar's, which shows the same text
  // at the same place); the control panel's background, where the pointer
  // rests while it is read. The value is read once the window has answered
  // the pointer's move there: the names of Top and Left, which a press on
  // their values shows pressed, are plain again. A press's steps run in
  // pauses in which the window answers nothing, a second press waiting
  // meanwhile, so the screen still and the program asleep do not tell that
  // its steps are over.
  const QPoint top(620, 249), left(620, 270), panel(500, 100);
  const QRect topText(590, 240, 60, 18);
  const QPoint names[] = {{527, 242}, {527, 263}};  // left of the names Top and Left
  const QRgb plainName = s.grab(*dialog).pixel(names[0]);
  const auto topShown = [&] {
    s.moveTo(*dialog, panel.x(), panel.y());
    EXPECT_TRUE(s.waitUntil(
        [&] {
          const QImage now = s.grab(*dialog);
          return now.pixel(names[0]) == plainName && now.pixel(names[1]) == plainName;
        },
        60s))
        << "a name still shows pressed";
    EXPECT_TRUE(s.settle());
    const QImage cell = s.grab(*dialog).copy(topText);
    const double back = qGray(cell.pixel(cell.width() - 1, cell.height() - 1));
    std::vector<double> cover;
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) cover.push_back((back - qGray(cell.pixel(x, y))) / (back - 110));
    return cover;
  };
  const auto sameText = [](const std::vector<double>& a, const std::vector<double>& b) {
    for (size_t i = 0; i < a.size(); ++i)
      if (std::abs(a[i] - b[i]) > 0.25) return false;
    return true;
  };
  s.moveTo(*dialog, 556, 115);
  s.click(*dialog, 556, 115);  // Units: Inch to Cent.
  const std::vector<double> inCentimetres = topShown();
  s.moveTo(*dialog, top.x(), top.y());
  ASSERT_TRUE(s.settle());
  s.click(*dialog, top.x(), top.y());  // Top: one step up
  const std::vector<double> set = topShown();
  s.screenshot(*dialog, "print_onscreen_top_set_in_centimetres");
  ASSERT_FALSE(sameText(set, inCentimetres)) << "the Top value did not change at its step";
  s.moveTo(*dialog, left.x(), left.y());
  ASSERT_TRUE(s.settle());
  s.click(*dialog, left.x(), left.y(), 3);
  s.click(*dialog, left.x(), left.y(), 3);  // Left: a right double click, down
  EXPECT_TRUE(sameText(topShown(), set)) << "the Top value changed at Left's steps";
  s.screenshot(*dialog, "print_onscreen_top_kept_after_left_steps");

  const auto beforePrinter = s.mappedIds();
  s.click(*dialog, 585, 423);  // Print
  const auto printer = s.waitForNewWindow(beforePrinter, [](const Window& w) { return w.title == "Print"; }, 60s);
  ASSERT_TRUE(printer && s.settle()) << "no printer dialog";
  ASSERT_TRUE(PrintToFile(s, *printer));
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile(kPrintedFile).size() > 1000; }, 60s));
  ASSERT_TRUE(s.settle());
  // The sheet's strip around the picture's top edge at 1200 dots an inch
  // (2.54 and 2.55 cm lie 4.7 dots apart), left of the picture's middle:
  // the first row that is not the paper's white is its top, give or take
  // the dot its edge's smoothing takes.
  constexpr int kDpi = 1200, kStripX = 1800, kStripY = 1000;
  const std::string stem = s.file("top").string();
  const std::string render = "pdftoppm -r " + std::to_string(kDpi) + " -x " + std::to_string(kStripX) + " -y " +
                             std::to_string(kStripY) + " -W 200 -H 400 -png -singlefile '" +
                             s.file(kPrintedFile).string() + "' '" + stem + "'";
  ASSERT_EQ(std::system(render.c_str()), 0) << "pdftoppm (poppler-utils) is needed";
  const QImage strip(QString::fromStdString(stem + ".png"));
  ASSERT_FALSE(strip.isNull());
  int firstRow = -1;
  for (int y = 0; y < strip.height() && firstRow < 0; ++y)
    for (int x = 0; x < strip.width(); ++x)
      if (qRed(strip.pixel(x, y)) < 235 || qGreen(strip.pixel(x, y)) < 235 || qBlue(strip.pixel(x, y)) < 235) {
        firstRow = y;
        break;
      }
  ASSERT_GE(firstRow, 0) << "nothing printed in the strip";
  std::printf("the picture's top printed %d dots (at %d an inch) down the sheet\n", kStripY + firstRow, kDpi);
  EXPECT_NEAR(kStripY + firstRow, 2.55 / 2.54 * kDpi, 2.0);
}

}  // namespace
