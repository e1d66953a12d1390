#include "platform/ui/Covers.h"

#include <QRegion>
#include <cstdlib>

#include "platform/ui/Control.h"

namespace platform {

namespace {

// The deepest visible child of `w` at `p` (w's pixels) that takes the mouse,
// or `w` itself.
QWidget* deepestAt(QWidget* w, QPoint p, const QWidget* ignoring) {
  const QObjectList& kids = w->children();  // in stacking order, bottom first
  for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    if (!child || child == ignoring || child->isWindow() || child->isHidden() ||
        child->testAttribute(Qt::WA_TransparentForMouseEvents))
      continue;
    if (!child->geometry().contains(p)) continue;
    const QPoint inChild = p - child->pos();
    const QRegion mask = child->mask();
    if (!mask.isEmpty() && !mask.contains(inChild)) continue;
    return deepestAt(child, inChild, ignoring);
  }
  return w;
}

// The part of `control` its containers show, in `panel`'s pixels (a list
// picture taller than its viewport shows only the viewport's rows).
QRect ShownPart(const QWidget* control, const QWidget* panel) {
  QRect shown(panel->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
  for (const QWidget* c = control->parentWidget(); c && c != panel && !c->isWindow(); c = c->parentWidget())
    shown &= QRect(panel->mapFromGlobal(c->mapToGlobal(QPoint(0, 0))), c->size());
  return shown;
}

}  // namespace

QWidget* ControlAtPoint(const QWidget* window, QPoint global, const QWidget* ignoring) {
  if (!window) return nullptr;
  QWidget* top = window->window();
  if (!top->isVisible()) return nullptr;
  const QPoint p = top->mapFromGlobal(global);
  if (!top->rect().contains(p)) return nullptr;
  const QRegion mask = top->mask();
  if (!mask.isEmpty() && !mask.contains(p)) return nullptr;
  return deepestAt(top, p, ignoring);
}

QRect ClearPlace(QRect place, QRect control, QPoint pointer, QRect bounds) {
  if (!place.intersects(control)) return place;
  const QRect above = place.translated(0, control.top() - place.height() - place.top());
  const QRect below = place.translated(0, control.bottom() + 1 - place.top());
  auto fits = [&](const QRect& r) { return r.top() >= bounds.top() && r.bottom() <= bounds.bottom(); };
  auto nearer = [&](const QRect& a, const QRect& b) {
    return std::abs(a.top() - place.top()) <= std::abs(b.top() - place.top()) ? a : b;
  };
  if (fits(above) && fits(below)) return nearer(above, below);
  if (fits(above)) return above;
  if (fits(below)) return below;
  const QRect pixel(pointer, QSize(1, 1));
  if (control == pixel) return nearer(above, below);
  return ClearPlace(place, pixel, pointer, bounds);
}

QRect PlaceClearOfPointer(const QWidget* box, QRect place) {
  const QWidget* parent = box ? box->parentWidget() : nullptr;
  if (!parent || !parent->isVisible()) return place;
  const QPoint global = LastMouseGlobal().toPoint();
  QWidget* under = ControlAtPoint(parent, global, box);
  if (!under) return place;
  // The place is in the parent's drawing area; the rule works in its pixels.
  const QPoint offset = ClientOffsetOf(parent);
  const QPoint pointer = parent->mapFromGlobal(global);
  const QRect pixel(pointer, QSize(1, 1));
  const QRect control = under == parent || under->isAncestorOf(parent) ? pixel : ShownPart(under, parent);
  return ClearPlace(place.translated(offset), control, pointer, parent->rect()).translated(-offset);
}

}  // namespace platform
