// The printer of the run: one QPrinter, high resolution, US Letter, full
// page (inches count from the paper's corner). The printer dialog is the
// platform's own and is the page setup too: the orientation chosen there
// turns the page. Tests answer the dialog with an answerer
// that prints to a PDF file (SetPrinterDialogAnswerer, Dialogs.h).
#pragma once
#include <QImage>
#include <QSizeF>
#include <functional>
#include <memory>

class QPrinter;
class QPainter;
class QWidget;

namespace platform {

class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Shows the printer dialog (ShowPrinterDialog); false when cancelled.
  bool ShowDialog(QWidget* parent);
  // Dots per inch of the page to come.
  void SetResolution(int dpi);
  int Resolution() const;
  // The sheet's width and height in inches as the printer dialog left it
  // (its paper size, turned by its orientation).
  QSizeF PaperInches() const;

  // Paints `image` stretched into the rectangle given in inches from the
  // paper's corner. False when the page cannot be painted (no printer, a
  // printer that refuses the job).
  bool DrawImageInches(const QImage& image, double x, double y, double width, double height);
  // Ends the document, which sends the page; false when it fails.
  bool EndDoc();

 private:
  bool begin();
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  bool failed_ = false;
};

}  // namespace platform
