/*
 * Grabs the part of the window that the wanted area overlaps and lays it on a white image of the
 * full size.
 */
#include "platform/ui/ScreenCopy.h"

#include <QPainter>

#include "platform/ui/Control.h"

namespace platform {

QImage GrabDisplayedArea(QWidget* control, int x, int y, int width, int height) {
  if (!control || width <= 0 || height <= 0) return {};
  QImage out(width, height, QImage::Format_RGB32);
  out.fill(Qt::white);
  QWidget* window = control->window();
  const QPoint origin = control->mapTo(window, ClientOffsetOf(control) + QPoint(x, y));
  const QRect wanted(origin, QSize(width, height));
  const QRect inside = wanted.intersected(window->rect());
  if (inside.isEmpty()) return out;
  const QImage shown = window->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
  QPainter p(&out);
  // An area starting 10 pixels left of the window has origin x -10 and inside x 0, so the copy
  // lands at x 10.
  p.drawImage(inside.topLeft() - origin, shown);
  return out;
}

}  // namespace platform
