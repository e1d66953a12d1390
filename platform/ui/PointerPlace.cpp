/*
 * Asks Qt which widget lies under the cursor and accepts the control itself or any descendant of
 * it.
 */
#include "platform/ui/PointerPlace.h"

#include <QApplication>
#include <QCursor>

namespace platform {

bool PointerOver(const QWidget* control) {
  if (!control || !control->isVisible()) return false;
  const QWidget* under = QApplication::widgetAt(QCursor::pos());
  return under && (under == control || control->isAncestorOf(under));
}

}  // namespace platform
