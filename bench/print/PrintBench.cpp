// Figures of the print dialogs: one held-adjuster step, one stretch move and
// one print job of a 1000 x 500 picture to PDF at each quality, and a
// composed page with an 800 x 600 added picture.
#include <QApplication>
#include <QPrinter>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "calendar/printing/PrintJob.h"
#include "calendar/printing/PrintPreview.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printer.h"

using namespace jyx;
using Clock = std::chrono::steady_clock;

template <class F>
double microsPer(int n, F f) {
  const auto t0 = Clock::now();
  for (int i = 0; i < n; ++i) f(i);
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / n;
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  PrintDialogState s;
  s.outputWidth = 1000;
  s.outputHeight = 500;
  printing::SetLoadDefaults(s);
  printing::UpdatePlacementReadout(s);
  std::printf("adjuster step: %.3f us\n", microsPer(100000, [&](int i) {
                printing::AdjusterStep(s, 3, i % 2 ? printing::LeftButton : printing::RightButton);
              }));
  printing::SetLoadDefaults(s);
  s.StretchActive = s.MouseHeld = -1;
  s.StretchHandleX = 343;
  s.StretchHandleY = 186;
  std::printf("stretch move: %.3f us\n", microsPer(100000, [&](int i) {
                printing::StretchMove(s, 330 + (i % 2), 180);
              }));

  QImage picture(1000, 500, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  const auto pdf = std::filesystem::temp_directory_path() / "bench_print.pdf";
  platform::SetPrinterDialogAnswerer([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf.string()));
    return true;
  });
  printing::SetLoadDefaults(s);
  for (int q = 1; q <= 4; ++q) {
    s.QualityIndex = q;
    platform::Printer printer;
    const double ms = microsPer(3, [&](int) { printing::RunPrintJob(s, printer, picture, {}, nullptr); }) / 1000;
    std::printf("print job to PDF, quality %d (%d dpi): %.1f ms, %lld bytes\n", q, *printing::QualityDpi(q), ms,
                (long long)std::filesystem::file_size(pdf));
  }
  // A composed page: the calendar picture over an 800 x 600 added picture
  // printed from its loaded pixels, shrunk to 300 x 225 on the preview.
  QImage photo(800, 600, QImage::Format_RGB32);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) photo.setPixel(x, y, qRgb(x % 256, y % 256, 128));
  const printing::AddedPage added{photo, {50, 200, 300, 225}};
  for (int q : {1, 4}) {
    s.QualityIndex = q;
    platform::Printer printer;
    const double ms = microsPer(3, [&](int) { printing::RunPrintJob(s, printer, picture, added, nullptr); }) / 1000;
    std::printf("print job to PDF with an 800 x 600 added picture, quality %d: %.1f ms, %lld bytes\n", q, ms,
                (long long)std::filesystem::file_size(pdf));
  }
  std::filesystem::remove(pdf);
  return 0;
}
