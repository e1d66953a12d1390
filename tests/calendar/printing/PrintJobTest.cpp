// The print job to PDF, rendered by pdftoppm at 50 dpi: the calendar picture
// at its Position values, and with an added picture both where they lie on
// the preview page, scaled to the whole 8.5 x 11 in sheet.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar/printing/PrintJob.h"
#include "calendar/printing/PrintPreview.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printer.h"
#include "support/TempProgramFolder.h"

using namespace jyx;

namespace {

QImage filled(int w, int h, QRgb top, QRgb bottom) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, y < h / 2 ? top : bottom);
  return img;
}

bool near(QRgb p, QRgb want) {
  return std::abs(qRed(p) - qRed(want)) < 40 && std::abs(qGreen(p) - qGreen(want)) < 40 &&
         std::abs(qBlue(p) - qBlue(want)) < 40;
}

// Prints through the job and renders the page at 50 dpi (or `dpi`).
QImage printAndRender(const PrintDialogState& s, const QImage& calendar,
                      const std::optional<printing::AddedPage>& added,
                      QPageLayout::Orientation orientation = QPageLayout::Portrait, int dpi = 50) {
  testsupport::TempProgramFolder folder;
  const auto pdf = folder.file("job.pdf");
  platform::SetPrinterDialogAnswerer([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf.string()));
    p.setPageOrientation(orientation);
    return true;
  });
  platform::Printer printer;
  EXPECT_EQ(printing::RunPrintJob(s, printer, calendar, added, nullptr), printing::PrintResult::Printed);
  platform::SetPrinterDialogAnswerer({});
  const auto stem = folder.file("page");
  const std::string cmd = "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf.string() + "' '" +
                          stem.string() + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  return QImage(QString::fromStdString(stem.string() + ".png"));
}

// The load placement of a 400 x 200 picture: 1.25 in from the left, 1 in
// down, 6 x 3 in.
PrintDialogState loadPlacement(int quality) {
  PrintDialogState s;
  s.outputWidth = 400;
  s.outputHeight = 200;
  printing::SetLoadDefaults(s);
  s.QualityIndex = quality;
  return s;
}

}  // namespace

TEST(PrintJob, QualityToResolution) {
  EXPECT_EQ(printing::QualityDpi(1), 150);
  EXPECT_EQ(printing::QualityDpi(2), 300);
  EXPECT_EQ(printing::QualityDpi(3), 600);
  EXPECT_EQ(printing::QualityDpi(4), 1200);
  EXPECT_FALSE(printing::QualityDpi(0));
  EXPECT_FALSE(printing::QualityDpi(9));
}

TEST(PrintJob, CalendarAloneAtItsPositionAndWidth) {
  const PrintDialogState s = loadPlacement(1);
  const QImage page = printAndRender(s, filled(400, 200, qRgb(255, 0, 0), qRgb(0, 0, 255)), {});
  ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
  EXPECT_EQ(page.size(), QSize(425, 550));
  // x 62.5 .. 362.5, y 50 .. 200; red above y 125, blue below (not mirrored).
  EXPECT_TRUE(near(page.pixel(61, 80), qRgb(255, 255, 255)));
  EXPECT_TRUE(near(page.pixel(64, 80), qRgb(255, 0, 0)));
  EXPECT_TRUE(near(page.pixel(361, 80), qRgb(255, 0, 0)));
  EXPECT_TRUE(near(page.pixel(364, 80), qRgb(255, 255, 255)));
  EXPECT_TRUE(near(page.pixel(200, 48), qRgb(255, 255, 255)));
  EXPECT_TRUE(near(page.pixel(200, 52), qRgb(255, 0, 0)));
  EXPECT_TRUE(near(page.pixel(200, 190), qRgb(0, 0, 255)));
  EXPECT_TRUE(near(page.pixel(200, 202), qRgb(255, 255, 255)));
}

// The composed page fills the sheet from its corner: the calendar lands at
// the same place as without the added picture, and covers it where they meet.
TEST(PrintJob, AddedPictureAndCalendarWhereThePreviewShowsThem) {
  const PrintDialogState s = loadPlacement(4);
  // Left 250, top 150, 100 x 100 on the preview page: under the calendar's lower right.
  printing::AddedPage added{filled(100, 100, qRgb(0, 160, 0), qRgb(0, 160, 0)), {250, 150, 100, 100}};
  const QImage page = printAndRender(s, filled(400, 200, qRgb(255, 0, 0), qRgb(0, 0, 255)), added);
  ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
  // Calendar: 59/402 and 44/486 of the sheet: x 62.4, y 49.8 (as alone, within a pixel).
  EXPECT_TRUE(near(page.pixel(61, 80), qRgb(255, 255, 255)));
  EXPECT_TRUE(near(page.pixel(64, 80), qRgb(255, 0, 0)));
  // Added picture: x 264.3 .. 370, y 169.8 .. 283 (its share of the sheet).
  EXPECT_TRUE(near(page.pixel(300, 240), qRgb(0, 160, 0)));
  EXPECT_TRUE(near(page.pixel(262, 240), qRgb(255, 255, 255)));
  EXPECT_TRUE(near(page.pixel(300, 285), qRgb(255, 255, 255)));
  // Where they overlap (y 169.8 .. 200) the calendar lies on top.
  EXPECT_TRUE(near(page.pixel(300, 185), qRgb(0, 0, 255)));
  EXPECT_TRUE(near(page.pixel(366, 185), qRgb(0, 160, 0)));
}

// The pixels of the page close to a colour: their bounding rectangle.
QRect extentOf(const QImage& page, QRgb colour) {
  QRect r;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (near(page.pixel(x, y), colour)) r |= QRect(x, y, 1, 1);
  return r;
}

// The calendar picture prints at the Width and Height the Position table
// shows, in its own proportions, whether or not an added picture is on the
// page; the added picture keeps the proportions of its box. Read back from
// the page rendered at 100 dpi.
TEST(PrintJob, EachPictureKeepsItsProportionsOnThePage) {
  // 600 x 433: the table shows Width 6, Height 4.33.
  PrintDialogState s;
  s.outputWidth = 600;
  s.outputHeight = 433;
  printing::SetLoadDefaults(s);
  ASSERT_FLOAT_EQ(s.PictureHeightInches, 4.33f);
  const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 160, 0);
  QImage calendar(600, 433, QImage::Format_RGB32);
  calendar.fill(red);
  // 100 x 60 on the preview page at (50, 400), below the calendar.
  const printing::AddedPage logo{filled(100, 60, green, green), {50, 400, 100, 60}};
  for (const bool withAdded : {false, true}) {
    SCOPED_TRACE(withAdded ? "with an added picture" : "alone");
    std::optional<printing::AddedPage> added;
    if (withAdded) added = logo;
    const QImage page = printAndRender(s, calendar, added, QPageLayout::Portrait, 100);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
    const QRect c = extentOf(page, red);
    EXPECT_NEAR(c.left(), 125, 1);
    EXPECT_NEAR(c.top(), 100, 1);
    EXPECT_NEAR(c.width(), 600, 2);
    EXPECT_NEAR(c.height(), 433, 2);
    if (!withAdded) continue;
    // 100 / 47.29 = 2.11 in across, 60 / 47.29 = 1.27 in down; its top
    // 400 / 486 of the 11 in sheet.
    const QRect a = extentOf(page, green);
    EXPECT_NEAR(a.left(), 106, 1);
    EXPECT_NEAR(a.top(), 905, 1);
    EXPECT_NEAR(a.width(), 211, 2);
    EXPECT_NEAR(a.height(), 127, 2);
  }
}

// A picture of four colours, one a quarter, at the load placement: each
// quarter where it belongs (neither mirrored nor turned), on the portrait
// sheet and, measured from the landscape sheet's own corner, on the
// landscape one.
TEST(PrintJob, FourColourPictureAtItsPlaceInBothOrientations) {
  const PrintDialogState s = loadPlacement(1);
  QImage quarters(400, 200, QImage::Format_RGB32);
  const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 170, 0), blue = qRgb(0, 0, 255), yellow = qRgb(255, 220, 0);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 400; ++x) quarters.setPixel(x, y, y < 100 ? (x < 200 ? red : green) : (x < 200 ? blue : yellow));
  struct Case {
    QPageLayout::Orientation orientation;
    QSize page;
  };
  for (const Case c : {Case{QPageLayout::Portrait, {425, 550}}, Case{QPageLayout::Landscape, {550, 425}}}) {
    SCOPED_TRACE(c.orientation == QPageLayout::Portrait ? "portrait" : "landscape");
    const QImage page = printAndRender(s, quarters, {}, c.orientation);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
    EXPECT_EQ(page.size(), c.page);
    // At 50 dpi: x 62.5 .. 362.5 (middle 212.5), y 50 .. 200 (middle 125).
    struct Probe {
      int x, y;
      QRgb want;
    };
    for (const Probe p : {Probe{64, 52, red}, Probe{210, 123, red}, Probe{215, 52, green}, Probe{360, 123, green},
                          Probe{64, 127, blue}, Probe{210, 198, blue}, Probe{215, 127, yellow},
                          Probe{360, 198, yellow}, Probe{61, 125, qRgb(255, 255, 255)},
                          Probe{364, 125, qRgb(255, 255, 255)}, Probe{212, 48, qRgb(255, 255, 255)},
                          Probe{212, 202, qRgb(255, 255, 255)}}) {
      SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
      EXPECT_TRUE(near(page.pixel(p.x, p.y), p.want)) << std::hex << page.pixel(p.x, p.y);
    }
  }
}

// A page that cannot be made fails the job before anything reaches the
// printer: no file is written and the job does not say Printed. A calendar
// picture that does not lie wholly on the sheet is not printed either (the
// job says so); an added picture without a size or wholly off the sheet is
// only left out.
TEST(PrintJob, APageThatCannotBeMadeFailsAndWritesNothing) {
  const QImage calendar = filled(400, 200, qRgb(255, 0, 0), qRgb(0, 0, 255));
  const QImage logo = filled(100, 100, qRgb(0, 160, 0), qRgb(0, 160, 0));
  struct Case {
    const char* what;
    std::function<void(PrintDialogState&)> change;
    std::optional<printing::AddedPage> added;
    printing::PrintResult want;
  };
  const float huge = 1e30f;
  const std::vector<Case> cases = {
      {"calendar top 1e30", [=](auto& s) { s.PictureTopInches = huge; }, {}, printing::PrintResult::Failed},
      {"calendar width 1e30", [=](auto& s) { s.PictureWidthInches = huge; }, {}, printing::PrintResult::Failed},
      {"calendar left not a number", [](auto& s) { s.PictureLeftInches = std::nanf(""); }, {},
       printing::PrintResult::Failed},
      {"calendar below the sheet", [](auto& s) { s.PictureTopInches = 12; }, {}, printing::PrintResult::OffSheet},
      {"calendar running past the sheet's foot", [](auto& s) { s.PictureTopInches = 8.5f; }, {},
       printing::PrintResult::OffSheet},
      {"calendar running past the sheet's right edge", [](auto& s) { s.PictureLeftInches = 3; }, {},
       printing::PrintResult::OffSheet},
      {"calendar running past the sheet's top", [](auto& s) { s.PictureTopInches = -0.5f; }, {},
       printing::PrintResult::OffSheet},
      {"calendar on the sheet's margins", [](auto& s) { s.PictureTopInches = 7.99f; s.PictureLeftInches = 2.49f; },
       {}, printing::PrintResult::Printed},
      {"calendar left 1e30 on a page with an added picture", [=](auto& s) { s.PictureLeftInches = huge; },
       printing::AddedPage{logo, {250, 150, 100, 100}}, printing::PrintResult::Failed},
      {"added width 1e30", [](auto&) {}, printing::AddedPage{logo, {250, 150, huge, 100}},
       printing::PrintResult::Failed},
      {"added picture off the sheet", [](auto&) {}, printing::AddedPage{logo, {-500, 150, 100, 100}},
       printing::PrintResult::Printed},
      {"added picture without a width", [](auto&) {}, printing::AddedPage{logo, {250, 150, 0, 100}},
       printing::PrintResult::Printed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempProgramFolder folder;
    const auto pdf = folder.file("job.pdf");
    platform::SetPrinterDialogAnswerer([&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(pdf.string()));
      return true;
    });
    PrintDialogState s = loadPlacement(1);
    c.change(s);
    platform::Printer printer;
    EXPECT_EQ(printing::RunPrintJob(s, printer, calendar, c.added, nullptr), c.want);
    platform::SetPrinterDialogAnswerer({});
    EXPECT_EQ(std::filesystem::exists(pdf), c.want == printing::PrintResult::Printed);
  }
}
