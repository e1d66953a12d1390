// The print job of both print dialogs: one page with the calendar picture at
// its placement in inches and, when an added picture is shown, that picture
// where it lies on the preview page, scaled to the 8.5 x 11 in sheet from
// its corner in its own proportions (the calendar picture on top).
#pragma once
#include <QImage>
#include <optional>

#include "calendar/startup/SharedState.h"

class QWidget;

namespace platform {
class Printer;
}

namespace jyx::printing {

// Print quality to printer resolution: 1 Draft 150, 2 Low 300, 3 Medium
// 600, 4 High 1200 dpi; nothing for another value (the resolution stays).
std::optional<int> QualityDpi(int qualityIndex);

// OffSheet: the calendar picture does not lie wholly on the sheet the
// printer dialog chose; nothing is printed.
enum class PrintResult { Printed, Cancelled, Failed, OffSheet };

// The added picture as loaded (at its own size) and where it lies on the
// preview page.
struct AddedPage {
  QImage picture;
  PreviewBox box;
};

// Runs the job: resolution from the quality, the printer dialog (a cancel
// ends the job), then the page. A calendar picture that is missing, or an
// added picture of a place or size no page holds, fails the job before
// anything is printed, and so does a calendar picture that does not lie
// wholly on the sheet (OffSheet: its last rows or columns would be cut);
// an added picture without a size or wholly off the sheet is left out. The
// caller shows the messages.
PrintResult RunPrintJob(const PrintDialogState& s, platform::Printer& printer, const QImage& calendar,
                        const std::optional<AddedPage>& added, QWidget* parent);

}  // namespace jyx::printing
