/*
 * Keeps at most one wait cursor of its own on Qt's override stack: gBusy makes repeated sets push
 * once and a reset without a set do nothing.
 */
#include "platform/ui/BusyPointer.h"

#include <QApplication>
#include <QCursor>

namespace platform {

namespace {
bool gBusy = false;
}

void SetBusyPointer() {
  if (gBusy) return;
  gBusy = true;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void ResetBusyPointer() {
  if (!gBusy) return;
  gBusy = false;
  QApplication::restoreOverrideCursor();
}

bool BusyPointerShown() {
  const QCursor* c = QApplication::overrideCursor();
  return gBusy && c && c->shape() == Qt::WaitCursor;
}

}  // namespace platform
