/*
 * Paints images onto a page through a painter that opens with the first draw and stays open for
 * later ones until EndDoc closes the job. A painter that cannot start sets a flag that refuses
 * further draws until EndDoc clears it.
 */
#include "platform/ui/Printer.h"

#include "platform/ui/Dialogs.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace platform {

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  printer_->setPageSize(QPageSize(QPageSize::Letter));
  printer_->setFullPage(true);
  printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

Printer::~Printer() {
  // A job still open is ended here, while the printer it paints on exists.
  if (painter_ && painter_->isActive()) painter_->end();
}

bool Printer::ShowDialog(QWidget* parent) {
  return ShowPrinterDialog(*printer_, parent);
}

void Printer::SetResolution(int dpi) { printer_->setResolution(dpi); }
int Printer::Resolution() const { return printer_->resolution(); }
QSizeF Printer::PaperInches() const { return printer_->pageLayout().fullRect(QPageLayout::Inch).size(); }

bool Printer::begin() {
  if (failed_) return false;
  if (painter_ && painter_->isActive()) return true;
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(printer_.get())) {
    failed_ = true;
    return false;
  }
  return true;
}

bool Printer::DrawImageInches(const QImage& image, double x, double y, double width, double height) {
  if (image.isNull() || !begin()) return false;
  // At 600 dpi, an x of 0.5 inch becomes device pixel 300.
  const double dpi = printer_->resolution();
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter_->drawImage(QRectF(x * dpi, y * dpi, width * dpi, height * dpi), image);
  return true;
}

bool Printer::EndDoc() {
  // With nothing drawn there is no painter, and the result is false.
  const bool ok = !failed_ && painter_ && painter_->isActive() && painter_->end();
  painter_.reset();
  failed_ = false;
  return ok;
}

}  // namespace platform
