/*
 * Paints the part of an area that lies in the window over a black image: an area starting at x -5
 * puts window column 0 at 5.
 */
#include "platform/ui/WindowGrab.h"

#include <QPainter>

namespace platform {

QImage GrabWindowArea(QWidget& window, const QRect& area) {
  QImage out(area.size(), QImage::Format_RGB32);
  out.fill(Qt::black);
  const QRect inside = area.intersected(window.rect());
  if (inside.isEmpty()) return out;
  const QImage shown = window.grab(inside).toImage();
  QPainter p(&out);
  p.drawImage(inside.topLeft() - area.topLeft(), shown);
  return out;
}

}  // namespace platform
