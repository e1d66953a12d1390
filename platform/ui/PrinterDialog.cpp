// The printer dialog of Dialogs.h, in a file of its own: it needs Qt's
// printing library, which a program that shows the other dialogs but never
// prints (the help viewer) then does not link.
#include <QPrintDialog>
#include <QPrinter>

#include "platform/ui/Dialogs.h"

namespace platform {

namespace {
PrinterDialogAnswerer gPrinterAnswerer;
}  // namespace

void SetPrinterDialogAnswerer(PrinterDialogAnswerer answerer) { gPrinterAnswerer = std::move(answerer); }

bool ShowPrinterDialog(QPrinter& printer, QWidget* owner) {
  if (gPrinterAnswerer) return gPrinterAnswerer(printer);
  QPrintDialog dlg(&printer, owner);
  return dlg.exec() == QDialog::Accepted;
}

}  // namespace platform
