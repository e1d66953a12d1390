#include "calendar/printing/PrintJob.h"

#include <cmath>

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

namespace {

// No picture is printed larger than this many inches across or down.
constexpr double kLargestInches = 1000.0;
// The places and sizes of the Position table are rounded to hundredths: a
// picture on the page's margins lies well inside the sheet, and this much
// beyond its edge is still on it.
constexpr double kSheetSlack = 1e-4;

// A rectangle a page can take: finite, not negative, within reach.
bool bounded(const InchRect& r) {
  const auto within = [](double v) { return std::isfinite(v) && std::fabs(v) <= kLargestInches; };
  return within(r.x) && within(r.y) && within(r.width) && within(r.height) && r.width >= 0 && r.height >= 0;
}
// Something of it lies on the sheet.
bool onSheet(const InchRect& r, const QSizeF& sheet) {
  return r.width > 0 && r.height > 0 && r.x < sheet.width() && r.y < sheet.height() && r.x + r.width > 0 &&
         r.y + r.height > 0;
}
// All of it lies on the sheet.
bool whollyOnSheet(const InchRect& r, const QSizeF& sheet) {
  return r.width > 0 && r.height > 0 && r.x >= -kSheetSlack && r.y >= -kSheetSlack &&
         r.x + r.width <= sheet.width() + kSheetSlack && r.y + r.height <= sheet.height() + kSheetSlack;
}

}  // namespace

PrintResult RunPrintJob(const PrintDialogState& s, platform::Printer& printer, const QImage& calendar,
                        const std::optional<AddedPage>& added, QWidget* parent) {
  if (!printer.ShowDialog(parent)) return PrintResult::Cancelled;
  // Set after the dialog, which may have changed it.
  if (auto dpi = QualityDpi(s.QualityIndex)) printer.SetResolution(*dpi);
  // The calendar picture at its Position values, with or without an added
  // picture: the Height the dialog shows, in its own proportions. A page
  // without it, or with a picture no page can hold, is not printed: the job
  // fails.
  const InchRect c{s.PictureLeftInches, s.PictureTopInches, s.PictureWidthInches, s.PictureHeightInches};
  if (calendar.isNull() || !bounded(c)) return PrintResult::Failed;
  // The sheet as the printer dialog left it: a picture placed low on the
  // page may run past the foot of a landscape sheet.
  const QSizeF sheet = printer.PaperInches();
  if (!whollyOnSheet(c, sheet)) return PrintResult::OffSheet;
  bool ok = true;
  if (added) {
    // The loaded picture at its own resolution, stretched into its box;
    // the calendar picture over it where the two overlap.
    const InchRect a = SheetRectOf(added->box, s.PreviewPageWidth, s.PreviewPageHeight);
    if (!bounded(a)) return PrintResult::Failed;
    if (onSheet(a, sheet)) ok = printer.DrawImageInches(added->picture, a.x, a.y, a.width, a.height);
  }
  ok = printer.DrawImageInches(calendar, c.x, c.y, c.width, c.height) && ok;
  ok = printer.EndDoc() && ok;
  return ok ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace jyx::printing
