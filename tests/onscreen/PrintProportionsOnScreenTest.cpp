// The print dialog over the last print settings, on the real JYX reached as
// a user reaches it (view 1's Menu, File, then Print in the export window):
// a damaged record opens the dialog at once with the held sizes, a picture
// made wider by the slider or by its corner stays on the page, and with an
// added picture on the page the calendar prints at the Height the Position
// table shows, read back from the PDF the printer dialog writes.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"
#include "support/TempProgramFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;
using testsupport::crlf;

// A picture file of one colour in the program folder.
std::string Logo(const Session& s, const char* name, int width, int height, QColor colour) {
  QImage logo(width, height, QImage::Format_RGB32);
  logo.fill(colour);
  const std::string path = s.file(name).string();
  EXPECT_TRUE(logo.save(QString::fromStdString(path), "BMP"));
  return path;
}

// Pixels of an area of a picture that are (or are not) of a colour.
int Count(const QImage& shot, const QRect& r, Rgb colour, bool same) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += (PixelOf(shot, x, y) == colour) == same;
  return n;
}

// The largest memory JYX has held so far (VmHWM), in MB.
long PeakMegabytes(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  return -1;
}

// The page's corner lies at (40, 40) of the dialog; the calendar picture of
// the held placement at page (59, 44), 284 px wide.
const QRect kCalendarOnPage(40 + 59 + 10, 40 + 44 + 10, 264, 40);
const QRect kPage(40, 40, 402, 486);
const Rgb kWhite{255, 255, 255}, kMagenta{255, 0, 255};

// Damaged records of the last print settings: a calendar picture 0.4 px
// wide, an added picture's box of 30000 x 30000 px. Each such size keeps
// the value held: the dialog opens as soon as ever, the calendar picture at
// its 6 in, the logo at the record's place in the added picture's own
// design box (35 x 49) instead of a giant one, and JYX stays small.
TEST(PrintProportionsOnScreen, ADamagedRecordKeepsTheHeldSizes) {
  struct Case {
    const char* what;
    const char* shot;
    const char* calendarWidth;
    const char* addedWidth;
    const char* addedHeight;
    int logoPixels;
  };
  for (const Case c : {Case{"calendar .4 px wide", "print_damaged_calendar_width", " .4 ", " 120 ", " 90 ", 120 * 90},
                       Case{"added picture 30000 x 30000", "print_damaged_added_box", " 284 ", " 30000 ", " 30000 ",
                            35 * 49}}) {
    SCOPED_TRACE(c.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const std::string logo = Logo(s, "logo.bmp", 120, 90, QColor(255, 0, 255));
    // The logo at page (250, 300), clear of the calendar picture.
    s.writeFile("Last-Print-Settings.qzv",
                crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 44 ", " 59 ", c.calendarWidth, " 142 ", " 4 ", logo,
                      " 300 ", " 250 ", c.addedWidth, c.addedHeight}));
    ASSERT_TRUE(s.start());
    const auto dialog = OpenPrintDialog(s);
    ASSERT_TRUE(dialog) << "the print dialog never appeared";
    const QImage shot = s.screenshot(*dialog, c.shot);
    const long peak = PeakMegabytes(s.pid());
    std::printf("%s: JYX peak %ld MB\n", c.what, peak);
    EXPECT_LT(peak, 1024);
    // The calendar picture stands at its held 6 in (284 px), not a speck.
    EXPECT_GT(Count(shot, kCalendarOnPage, kWhite, false), kCalendarOnPage.width() * kCalendarOnPage.height() / 2);
    EXPECT_EQ(Count(shot, QRect(40 + 59 + 284 + 3, 40 + 44 + 10, 10, 40), kWhite, false), 0);
    // The logo where the record placed it, in the box its size left.
    EXPECT_EQ(Count(shot, kPage, kMagenta, true), c.logoPixels);
    EXPECT_EQ(Count(shot, QRect(40 + 250, 40 + 300, 35, 49), kMagenta, true), 35 * 49);
  }
}

// A record whose calendar picture is as wide as the page at 1.25 in from
// its left edge (402 px at page x 59) would run 59 px past the page's right
// edge: the dialog keeps it on the page as its slider and drag do, as wide
// as the margins leave room for from its left edge (340 px), its right edge
// 3 px inside the page, its top where the record put it.
TEST(PrintProportionsOnScreen, ARecordsCalendarPictureIsKeptOnThePage) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.writeFile("Last-Print-Settings.qzv", crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 44 ", " 59 ", " 402 ",
                                               " 201 ", " 4 ", "", " 0 ", " 0 ", " 0 ", " 0 "}));
  ASSERT_TRUE(s.start());
  const auto dialog = OpenPrintDialog(s);
  ASSERT_TRUE(dialog) << "the print dialog never appeared";
  const QImage shot = s.screenshot(*dialog, "print_record_kept_on_page");
  // The rows of the calendar picture, clear of its top edge.
  constexpr int kRows = 40 + 44 + 4, kRowCount = 80;
  // The page's last columns inside its frame stay white: the picture ends
  // inside the page.
  EXPECT_EQ(Count(shot, QRect(40 + 399, kRows, 2, kRowCount), kWhite, false), 0);
  // The picture stands from page x 59 to x 398: its frame in the first
  // column and in the last few (the picture's own margin follows it), the
  // page white beside it on the left.
  EXPECT_EQ(Count(shot, QRect(40 + 59, kRows, 1, kRowCount), Rgb{0, 0, 0}, true), kRowCount);
  EXPECT_GE(Count(shot, QRect(40 + 394, kRows, 5, kRowCount), Rgb{0, 0, 0}, true), kRowCount);
  EXPECT_EQ(Count(shot, QRect(40 + 55, kRows, 4, kRowCount), kWhite, false), 0);
}

// The calendar picture as the page shows it: the box of its non-white
// pixels inside the page's frame (page x 1-400, y 1-484), in page pixels
// (the picture's own last column may be white).
QRect PictureOnPage(const QImage& shot) {
  QRect r;
  for (int y = 1; y <= 484; ++y)
    for (int x = 1; x <= 400; ++x)
      if (PixelOf(shot, kPage.left() + x, kPage.top() + y) != kWhite) r |= QRect(x, y, 1, 1);
  return r;
}

// Items 4-7 of a settings record: the calendar picture's top, left, width
// and height on the page.
struct RecordBox {
  double top, left, width, height;
};
RecordBox RecordPicture(const std::string& record) {
  return {std::stod(LineOf(record, 4)), std::stod(LineOf(record, 5)), std::stod(LineOf(record, 6)),
          std::stod(LineOf(record, 7))};
}

// A calendar picture 150 px wide at page (5, 250), made larger as a user
// makes it: the slider of the Position table's Width row dragged far down,
// or the picture's corner dragged down and right. Either way the picture
// grows with its top left corner where it was and stops where the page's
// margins end it: its foot no lower than 2 px above the page's foot, its
// right edge 2 px inside the page. The preview shows it so, and Close
// writes it so.
TEST(PrintProportionsOnScreen, AWiderPictureStaysOnThePage) {
  struct Case {
    const char* what;
    const char* shot;
    void (*gesture)(Session& s, const Window& dialog, const QRect& picture);
  };
  const Case cases[] = {
      {"the Width row's slider dragged 250 px down", "print_width_slider_foot_on_page",
       [](Session& s, const Window& dialog, const QRect& picture) {
         // The Width name chosen: the slider opens with its thumb at the
         // width's share of the page (menu panel at 483, 20; track at 0, 162).
         s.moveTo(dialog, 553, 291);
         s.settle();
         s.press();
         s.settle();
         s.release();
         s.settle();
         const int thumbTop = 182 + static_cast<int>(std::lround(177.0 * picture.width() / 402));
         s.moveTo(dialog, 500, thumbTop + 11);
         s.settle();
         s.press();
         s.settle();
         for (int dy = 10; dy <= 250; dy += 10) s.moveTo(dialog, 500, thumbTop + 11 + dy, 1);
         s.settle();
         s.release();
         s.settle();
       }},
      {"the picture's corner dragged down and right", "print_corner_stretch_foot_on_page",
       [](Session& s, const Window& dialog, const QRect& picture) {
         // Pressed just beyond the corner, then moved in small steps that
         // keep within reach of the corner as it follows: along the
         // picture's own slope down to page y 470, then to the right, until
         // the foot would lie 9 px below the page.
         const double aspect = double(picture.height()) / picture.width();
         const int left = picture.left();
         double x = picture.right() + 6, y = picture.bottom() + 6;
         s.moveTo(dialog, kPage.left() + int(x), kPage.top() + int(y));
         s.settle();
         s.press();
         s.settle();
         while (y < 470) {
           x += 4;
           y = std::min(470.0, picture.top() + aspect * (x - 5 - left) + 5);
           s.moveTo(dialog, kPage.left() + int(x), kPage.top() + int(y), 1);
           s.settle();
         }
         while (picture.top() + aspect * (x - 5 - left) < 495) {
           x += 4;
           s.moveTo(dialog, kPage.left() + int(x), kPage.top() + int(y), 1);
           s.settle();
         }
         s.release();
         s.settle();
         // A click on the page's empty top right takes the selection frame
         // and its handle away, so that the page shows the picture alone.
         s.click(dialog, kPage.left() + 380, kPage.top() + 20);
         s.settle();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const std::string held = crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 250 ", " 5 ", " 150 ", " 108 ", " 4 ",
                                   "", " 0 ", " 0 ", " 0 ", " 0 "});
    s.writeFile("Last-Print-Settings.qzv", held);
    ASSERT_TRUE(s.start());
    const auto dialog = OpenPrintDialog(s);
    ASSERT_TRUE(dialog) << "the print dialog never appeared";
    const QRect before = PictureOnPage(s.grab(*dialog));
    ASSERT_EQ(before.topLeft(), QPoint(5, 250));
    ASSERT_NEAR(before.width(), 150, 2);  // its last column may be white

    c.gesture(s, *dialog, before);
    s.moveTo(*dialog, 10, 590);  // the pointer off the page
    ASSERT_TRUE(s.settle());
    const QImage shot = s.screenshot(*dialog, c.shot);
    const QRect after = PictureOnPage(shot);
    std::printf("%s: the picture %d x %d at (%d, %d), its foot at %d\n", c.what, after.width(), after.height(),
                after.left(), after.top(), after.bottom());
    // Grown, from the same top left corner.
    EXPECT_EQ(after.topLeft(), before.topLeft());
    EXPECT_GT(after.width(), before.width() + 100);
    // The page's last row inside its frame shows nothing of it: the foot
    // ends on the page.
    EXPECT_EQ(Count(shot, QRect(kPage.left() + 1, kPage.top() + 484, 400, 1), kWhite, false), 0);
    EXPECT_LE(after.bottom(), 483);
    EXPECT_LE(after.right(), 399);

    // Close writes the picture as the page shows it.
    s.click(*dialog, 588, 508);
    ASSERT_TRUE(s.waitUntil([&] { return s.readFile("Last-Print-Settings.qzv") != held; }, 60s));
    const RecordBox r = RecordPicture(s.readFile("Last-Print-Settings.qzv"));
    EXPECT_EQ(r.top, 250);
    EXPECT_EQ(r.left, 5);
    EXPECT_GT(r.width, 250);
    EXPECT_LE(r.left + r.width, 400);
    EXPECT_LE(r.top + r.height, 484);
  }
}

// A page rendered by pdftoppm at 100 dpi, or a null picture.
QImage Render(const Session& s, const std::string& pdf) {
  const std::string stem = s.file("page").string();
  const std::string cmd = "pdftoppm -r 100 -png -singlefile '" + pdf + "' '" + stem + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  return QImage(QString::fromStdString(stem + ".png"));
}

// The pixel sizes of the pictures in a PDF (pdfimages -list).
std::vector<QSize> ImageSizes(const std::string& pdf) {
  std::vector<QSize> sizes;
  if (FILE* f = popen(("pdfimages -list '" + pdf + "' 2>/dev/null").c_str(), "r")) {
    char line[512];
    int row = 0;
    while (std::fgets(line, sizeof line, f)) {
      if (++row <= 2) continue;  // the heading and its rule
      std::istringstream in(line);
      int page = 0, number = 0, width = 0, height = 0;
      std::string type;
      if (in >> page >> number >> type >> width >> height) sizes.emplace_back(width, height);
    }
    pclose(f);
  }
  return sizes;
}

// An added picture on the page (a green 100 x 60 logo at page (50, 400),
// below the calendar picture): Print through the platform's printer
// dialog to a PDF. The calendar picture prints 6 in wide and as high as the
// Position table's Height (its own proportions), the logo 100 / 47.29 in
// wide and 60 / 47.29 in high.
TEST(PrintProportionsOnScreen, WithAnAddedPictureTheCalendarPrintsAtItsHeight) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const std::string logo = Logo(s, "logo.bmp", 100, 60, QColor(0, 160, 0));
  s.writeFile("Last-Print-Settings.qzv", crlf({"Last-Print-Settings.qzv", " 1 ", " 1 ", " 44 ", " 59 ", " 284 ",
                                               " 142 ", " 4 ", logo, " 400 ", " 50 ", " 100 ", " 60 "}));
  ASSERT_TRUE(s.start());
  const auto dialog = OpenPrintDialog(s);
  ASSERT_TRUE(dialog) << "the print dialog never appeared";
  s.screenshot(*dialog, "print_added_below_calendar");
  const auto beforePrinter = s.mappedIds();
  s.click(*dialog, 585, 423);  // Print
  const auto printer = s.waitForNewWindow(beforePrinter, [](const Window& w) { return w.title == "Print"; }, 60s);
  ASSERT_TRUE(printer);
  ASSERT_TRUE(s.settle());
  ASSERT_TRUE(PrintToFile(s, *printer));
  const std::string pdf = s.file(kPrintedFile).string();
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile(kPrintedFile).size() > 1000; }, 60s));
  ASSERT_TRUE(s.settle());

  // The calendar picture as the export window handed it over: the larger
  // of the two pictures in the PDF.
  const std::vector<QSize> sizes = ImageSizes(pdf);
  ASSERT_EQ(sizes.size(), 2u) << "pdfimages (poppler-utils) is needed";
  const QSize calendar = sizes[0].width() > sizes[1].width() ? sizes[0] : sizes[1];
  // The Height shown: the picture's height / width times 6 in, to 2 decimals.
  const double heightInches = std::round(600.0 * calendar.height() / calendar.width()) / 100;
  const QImage page = Render(s, pdf);
  ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
  page.save(QString::fromStdString(std::string(JYX_SCREENSHOT_DIR) + "/print_added_below_calendar_page.png"));

  // The calendar picture from (125, 100): the rows and columns that are not
  // the paper's white, above the logo.
  QRect printed;
  QRect green;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      const bool isGreen = qRed(p) < 60 && qGreen(p) > 120 && qBlue(p) < 60;
      if (isGreen && y > 880) green |= QRect(x, y, 1, 1);
      else if (y < 880 && (qRed(p) < 235 || qGreen(p) < 235 || qBlue(p) < 235)) printed |= QRect(x, y, 1, 1);
    }
  std::printf("calendar %d x %d px in the PDF; printed %d x %d at (%d, %d), the Height %.2f in; logo %d x %d at "
              "(%d, %d)\n",
              calendar.width(), calendar.height(), printed.width(), printed.height(), printed.left(), printed.top(),
              heightInches, green.width(), green.height(), green.left(), green.top());
  EXPECT_NEAR(printed.left(), 125, 2);
  EXPECT_NEAR(printed.top(), 100, 2);
  EXPECT_NEAR(printed.width(), 600, 3);
  EXPECT_NEAR(printed.height(), heightInches * 100, 3);
  EXPECT_NEAR(green.left(), 106, 2);
  EXPECT_NEAR(green.top(), 905, 2);
  EXPECT_NEAR(green.width(), 211, 3);
  EXPECT_NEAR(green.height(), 127, 3);
}

}  // namespace
