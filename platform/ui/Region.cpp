#include "platform/ui/Region.h"

#include <algorithm>
#include <cmath>

namespace platform {

QRegion RoundRectRegion(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  QRegion region;
  if (x2 <= x1 || y2 <= y1) return region;
  double a = std::min(cornerWidth, x2 - x1) / 2.0;
  double b = std::min(cornerHeight, y2 - y1) / 2.0;
  int spanStartRow = y1, spanL = 0, spanR = -1;
  auto flush = [&](int endRow) {
    if (spanR >= spanL && endRow > spanStartRow)
      region += QRect(spanL, spanStartRow, spanR - spanL + 1, endRow - spanStartRow);
  };
  bool first = true;
  for (int y = y1; y < y2; ++y) {
    int l = x1, r = x2 - 1;
    if (a > 0 && b > 0) {
      double py = y + 0.5, dy = 0;
      if (py < y1 + b)
        dy = (y1 + b) - py;
      else if (py > y2 - b)
        dy = py - (y2 - b);
      if (dy > 0) {
        double t = 1.0 - (dy * dy) / (b * b);
        if (t < 0) {
          l = 1;
          r = 0;
        } else {
          double dx = a * std::sqrt(t);
          l = std::max(x1, int(std::ceil(x1 + a - dx - 0.5)));
          r = std::min(x2 - 1, int(std::floor(x2 - a + dx - 0.5)));
        }
      }
    }
    if (first || l != spanL || r != spanR) {
      if (!first) flush(y);
      spanStartRow = y;
      spanL = l;
      spanR = r;
      first = false;
    }
  }
  flush(y2);
  return region;
}

namespace {
// Marks the part of `area` (in `widget`'s pixels) that each visible control
// inside `widget` covers for painting, down through its own controls.
void UpdateControlsIn(QWidget* widget, const QRegion& area) {
  for (QObject* o : widget->children()) {
    auto* child = qobject_cast<QWidget*>(o);
    if (!child || child->isWindow() || child->isHidden()) continue;
    const QRegion part = area.translated(-child->pos()) & child->rect();
    if (part.isEmpty()) continue;
    child->update(part);
    UpdateControlsIn(child, part);
  }
}

// A region that grows shows pixels of the widget that were outside it. Qt
// paints the widget's own background there, but a control shown while it
// lay outside the region keeps only the part it painted then (on an X
// server the rest stays the window's bare colour): paint every control in
// the new part anew.
void PaintGainedArea(QWidget* widget, const QRegion& before, const QRegion& after) {
  if (!widget->isVisible()) return;
  const QRegion gained = after - before;
  if (gained.isEmpty()) return;
  UpdateControlsIn(widget, gained);
}
}  // namespace

void SetWidgetRegion(QWidget* widget, const QRegion& region) {
  if (!widget) return;
  const QRegion before = widget->mask().isEmpty() ? QRegion(widget->rect()) : widget->mask();
  // An empty mask would mean "no mask" to Qt: keep one pixel outside the
  // widget instead, so nothing of it shows.
  QRegion mask = region.isEmpty() ? QRegion(-2, -2, 1, 1) : region;
  // The same region again changes nothing on the screen: repaint nothing.
  if (widget->mask() == mask) return;
  widget->setMask(mask);
  widget->update();
  PaintGainedArea(widget, before & widget->rect(), region & widget->rect());
}

}  // namespace platform
