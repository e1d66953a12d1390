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

// The sheet in either orientation lies within 11 x 11 in from its corner.
constexpr double kSheetReach = 11.0;
// No picture is printed larger than this many inches across or down.
constexpr double kLargestInches = 1000.0;

// A rectangle a page can take: finite, not negative, within reach.
bool bounded(const InchRect& r) {
  const auto within = [](double v) { return std::isfinite(v) && std::fabs(v) <= kLargestInches; };
  return within(r.x) && within(r.y) && within(r.width) && within(r.height) && r.width >= 0 && r.height >= 0;
}
// Something of it lies on the sheet.
bool onSheet(const InchRect& r) {
  return r.width > 0 && r.height > 0 && r.x < kSheetReach && r.y < kSheetReach && r.x + r.width > 0 &&
         r.y + r.height > 0;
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
  if (calendar.isNull() || !bounded(c) || !onSheet(c)) return PrintResult::Failed;
  bool ok = true;
  if (added) {
    // The loaded picture at its own resolution, stretched into its box;
    // the calendar picture over it where the two overlap.
    const InchRect a = SheetRectOf(added->box, s.PreviewPageWidth, s.PreviewPageHeight);
    if (!bounded(a)) return PrintResult::Failed;
    if (onSheet(a)) ok = printer.DrawImageInches(added->picture, a.x, a.y, a.width, a.height);
  }
  ok = printer.DrawImageInches(calendar, c.x, c.y, c.width, c.height) && ok;
  ok = printer.EndDoc() && ok;
  return ok ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace jyx::printing
