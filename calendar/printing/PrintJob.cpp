#include "calendar/printing/PrintJob.h"

#include "calendar/printing/PrintPreview.h"
#include "platform/ui/Printer.h"

namespace jyx::printing {

std::optional<int> QualityDpi(int qualityIndex) {
  switch (qualityIndex) {
    case 1: return 150;
    case 2: return 300;
    case 3: return 600;
    case 4: return 1200;
    default: return std::nullopt;
  }
}

PrintResult RunPrintJob(const PrintDialogState& s, platform::Printer& printer, const QImage& calendar,
                        const std::optional<AddedPage>& added, QWidget* parent) {
  if (!printer.ShowDialog(parent)) return PrintResult::Cancelled;
  // Set after the dialog, which may have changed it.
  if (auto dpi = QualityDpi(s.QualityIndex)) printer.SetResolution(*dpi);
  bool ok = true;
  if (!added) {
    ok = printer.DrawImageInches(calendar, s.PictureLeftInches, s.PictureTopInches, s.PictureWidthInches,
                                 s.PictureHeightInches);
  } else {
    const InchRect a = SheetRectOf(added->box, s.PreviewPageWidth, s.PreviewPageHeight);
    const InchRect c = SheetRectOf(s.picture, s.PreviewPageWidth, s.PreviewPageHeight);
    ok = printer.DrawImageInches(added->picture, a.x, a.y, a.width, a.height);
    ok = printer.DrawImageInches(calendar, c.x, c.y, c.width, c.height) && ok;
  }
  ok = printer.EndDoc() && ok;
  return ok ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace jyx::printing
