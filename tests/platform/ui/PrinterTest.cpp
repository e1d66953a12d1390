// The platform printer printing to PDF through its dialog answerer: a Letter
// page, full page from the corner, a picture at its place in inches and not
// mirrored (checked on the page rendered by pdftoppm at 50 dpi).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>

#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printer.h"
#include "support/TempProgramFolder.h"

namespace {

QImage fourColours() {
  QImage img(200, 100, QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      img.setPixel(x, y, y < 50 ? (x < 100 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                : (x < 100 ? qRgb(0, 0, 255) : qRgb(0, 0, 0)));
  return img;
}

// The first page at 50 dpi, or a null image without pdftoppm.
QImage render(const std::filesystem::path& pdf) {
  const auto stem = pdf.parent_path() / "page";
  const std::string cmd = "pdftoppm -r 50 -png -singlefile '" + pdf.string() + "' '" + stem.string() + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  return QImage(QString::fromStdString(stem.string() + ".png"));
}

bool near(QRgb p, QRgb want) {
  return std::abs(qRed(p) - qRed(want)) < 40 && std::abs(qGreen(p) - qGreen(want)) < 40 &&
         std::abs(qBlue(p) - qBlue(want)) < 40;
}

}  // namespace

TEST(Printer, PrintsAPictureAtItsPlaceInInches) {
  for (int orientation : {1, 2}) {
    SCOPED_TRACE(orientation);
    testsupport::TempProgramFolder folder;
    const auto pdf = folder.file("out.pdf");
    platform::SetPrinterDialogAnswerer([&](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(pdf.string()));
      p.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
      return true;
    });
    platform::Printer printer;
    ASSERT_TRUE(printer.ShowDialog(nullptr));
    printer.SetResolution(300);
    ASSERT_TRUE(printer.DrawImageInches(fourColours(), 1.0, 2.0, 4.0, 2.0));
    ASSERT_TRUE(printer.EndDoc());
    platform::SetPrinterDialogAnswerer({});

    const QImage page = render(pdf);
    ASSERT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) is needed";
    // Letter at 50 dpi: 425 x 550, or 550 x 425 in landscape.
    EXPECT_EQ(page.size(), orientation == 2 ? QSize(550, 425) : QSize(425, 550));
    // The picture spans x 50..250 and y 100..200 (in 50 dpi pixels).
    EXPECT_TRUE(near(page.pixel(75, 125), qRgb(255, 0, 0)));
    EXPECT_TRUE(near(page.pixel(225, 125), qRgb(0, 255, 0)));
    EXPECT_TRUE(near(page.pixel(75, 175), qRgb(0, 0, 255)));
    EXPECT_TRUE(near(page.pixel(225, 175), qRgb(0, 0, 0)));
    // Its edges within a pixel: white outside.
    EXPECT_TRUE(near(page.pixel(48, 125), qRgb(255, 255, 255)));
    EXPECT_TRUE(near(page.pixel(52, 125), qRgb(255, 0, 0)));
    EXPECT_TRUE(near(page.pixel(75, 98), qRgb(255, 255, 255)));
    EXPECT_TRUE(near(page.pixel(75, 102), qRgb(255, 0, 0)));
    EXPECT_TRUE(near(page.pixel(252, 175), qRgb(255, 255, 255)));
  }
}

TEST(Printer, CancelledDialogAndAFailedPageReportSo) {
  platform::SetPrinterDialogAnswerer([](QPrinter&) { return false; });
  platform::Printer printer;
  EXPECT_FALSE(printer.ShowDialog(nullptr));
  // A PDF in a folder that does not exist cannot be begun.
  platform::SetPrinterDialogAnswerer([](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName("/nonexistent-folder/x/out.pdf");
    return true;
  });
  ASSERT_TRUE(printer.ShowDialog(nullptr));
  EXPECT_FALSE(printer.DrawImageInches(fourColours(), 1, 1, 1, 1));
  EXPECT_FALSE(printer.EndDoc());
  platform::SetPrinterDialogAnswerer({});
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
